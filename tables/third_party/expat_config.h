/* expat's configuration where the build compiles it from Debian's source package (the Windows
   program and the page), in place of the one its own build system would write: namespaces on,
   document types and entities of no use to a workbook left out, entropy from the system (rand_s on
   Windows, /dev/urandom in the page). */
#ifndef EXPAT_CONFIG_H
#define EXPAT_CONFIG_H 1

#define BYTEORDER 1234
#define HAVE_STDINT_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRING_H 1
#define STDC_HEADERS 1
#define XML_CONTEXT_BYTES 1024
#define XML_NS 1
#if !defined(_WIN32)
#define XML_DEV_URANDOM 1
#endif

#endif
