/* expat's configuration where the build compiles it from Debian's source package (the Windows
   program and the page), in place of the one its own build system would write: namespaces on,
   document types and entities of no use to a workbook left out. Its hash salt comes from rand_s on
   Windows and getrandom on Linux; the page has no source of entropy expat knows and takes the time
   instead, which does for a workbook the user opens in a page of their own (the salt guards a
   server against crafted names flooding its hash tables). */
#ifndef EXPAT_CONFIG_H
#define EXPAT_CONFIG_H 1

#define BYTEORDER 1234
#define HAVE_STDINT_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRING_H 1
#define STDC_HEADERS 1
#define XML_CONTEXT_BYTES 1024
#define XML_NS 1
#if defined(__linux__)
#define HAVE_GETRANDOM 1
#elif !defined(_WIN32)
#define XML_POOR_ENTROPY 1
#endif

#endif
