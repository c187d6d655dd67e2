#!/usr/bin/python3
"""Makes the page in its output folder from web/, the core built by emscripten and the icons:
the page, its stylesheet with the Song face subset, its script, the core, the web app manifest and
the service worker that keeps them all; and vardelin.html, the same page in one file that works
opened from a disk.

The Song face is AR PL UMing CN (Arphic Public License) cut down to the glyphs of every fixed text
the window shows, the digits and ASCII; other characters fall back to the system's Song faces.

usage: make_page.py SOURCE_DIR CORE_DIR OUTPUT_DIR
"""
import base64
import gzip
import hashlib
import json
import re
import shutil
import sys
from io import BytesIO
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

SONG_FONT = Path("/usr/share/fonts/truetype/arphic/uming.ttc")
SONG_LICENCE = Path("/usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz")
LICENCE_FILE = "song-licence.txt"
SONG_FAMILY = "宋体"  # the face the window's table asks for
# The folders whose sources hold the texts the page shows: the form's, the numbers' and the loads'
# names and messages, the schedule's (a file's problems among them) and the tables'.
SHOWN_TEXT_FOLDERS = ("calc", "loads", "form", "tables", "schedule")
# The Greek letters of the formulas (μz, βgz, η, σ, tanα) in a face that has them upright and as wide
# as Latin letters: AR PL UMing draws its Greek italic and a full square wide. The two faces are
# one family, "宋体", each with the characters its unicode-range gives it.
GREEK = range(0x370, 0x400)
GREEK_FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")
GREEK_LICENCE = Path("/usr/share/doc/fonts-dejavu-core/copyright")
GREEK_FILE = "greek.woff2"
GREEK_LICENCE_FILE = "greek-licence.txt"
ICONS = ["vardelin-16.png", "vardelin-32.png", "vardelin-192.png", "vardelin-512.png"]
# The workbooks' module carries expat and zlib, compiled from Debian's sources (the build's
# build/debian-sources): their notices beside it, and in the one-file page.
WORKBOOK_NOTICES = [("expat", "expat/COPYING"), ("zlib", "zlib/LICENSE")]
WORKBOOK_NOTICES_FILE = "workbook-notices.txt"
FONT_FILE = "song.woff2"


# The sources of every text the window shows, captions, messages, hints and menus: the form's and
# the schedule's sources but their tests and the tests' expectations, and the page itself.
def shown_text_sources(source):
    sources = [path for folder in SHOWN_TEXT_FOLDERS for path in sorted((source / folder).glob("*.[ch]*"))
               if not path.stem.endswith("_test") and not path.stem.startswith("expected_")]
    return sources + [source / "web" / "index.html"]


def shown_characters(source):
    """Every character of the string literals in the sources of shown texts, and printable ASCII."""
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for path in shown_text_sources(source):
        text = path.read_text(encoding="utf-8")
        pattern = r">([^<]*)<" if path.suffix == ".html" else r'"((?:[^"\\\n]|\\.)*)"'
        for literal in re.findall(pattern, text):
            characters.update(literal)
    return {c for c in characters if c.isprintable()}


# The full stop and the enumeration comma where GB typography sets them, low at the left of their
# square: AR PL UMing draws them in its outlines at the middle, as Taiwan's typography does (its
# embedded bitmaps, which desktops draw at small sizes, are left out of the page's face). Each is
# moved by whole font units, its shape untouched: (dx, dy) in the face's 1024 to the em.
GB_POSITIONS = {0x3002: (-267, -343), 0x3001: (-266, -359)}


def set_gb_punctuation(font):
    """Moves the marks of GB_POSITIONS in the face's outlines, with their side bearings."""
    cmap, glyphs, metrics = font.getBestCmap(), font["glyf"], font["hmtx"]
    for code, (dx, dy) in GB_POSITIONS.items():
        if code not in cmap:
            continue
        name = cmap[code]
        glyph = glyphs[name]
        glyph.coordinates.translate((dx, dy))
        glyph.recalcBounds(glyphs)
        metrics[name] = (metrics[name][0], glyph.xMin)


def song_subset(characters):
    """The Song face, CN member of the collection, with just these glyphs, as WOFF2 bytes."""
    font = TTCollection(str(SONG_FONT)).fonts[0]
    set_gb_punctuation(font)
    return cut_down(font, characters)


def greek_subset(characters):
    """The Greek face with just these glyphs, as WOFF2 bytes."""
    return cut_down(TTFont(str(GREEK_FONT)), characters)


def cut_down(font, characters):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.drop_tables += ["EBDT", "EBLC", "EBSC", "gasp"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    covered = sorted(set(font.getBestCmap()))
    data = BytesIO()
    font.flavor = "woff2"
    font.save(data)
    return data.getvalue(), covered


def unicode_range(codes):
    """A CSS unicode-range of runs: "U+20-7E, U+4E2D"."""
    runs, start = [], None
    for i, code in enumerate(codes):
        if start is None:
            start = code
        if i + 1 == len(codes) or codes[i + 1] != code + 1:
            runs.append(f"U+{start:X}" if start == code else f"U+{start:X}-{code:X}")
            start = None
    return ", ".join(runs)


def font_face(url, codes, licence):
    """The @font-face of the subset, under a notice of what it is and its licence, which the Arphic
    Public License asks of every copy, changed ones included."""
    notice = ("/* The face named \"宋体\" here is AR PL UMing CN by Arphic Technology Co., Ltd., cut down\n"
              "   by this page's build to the glyphs of the window's texts (a modified copy), under the\n"
              f"   Arphic Public License: {licence} */\n")
    return notice + face_rule(url, codes)


def greek_face(url, codes, licence):
    """The @font-face of the Greek letters, under the notice its licence asks of a modified copy."""
    notice = ("/* The Greek letters of the face named \"宋体\" here are DejaVu Serif's, cut down by this\n"
              "   page's build to those the window shows (a modified copy, not itself named DejaVu), under\n"
              f"   the licence of the DejaVu fonts: {licence} */\n")
    return notice + face_rule(url, codes)


def face_rule(url, codes):
    return (f'@font-face {{\n  font-family: "{SONG_FAMILY}";\n  src: url({url}) format("woff2");\n'
            f"  unicode-range: {unicode_range(codes)};\n  font-display: block;\n}}\n")


def workbook_notices(source):
    folder = source / "build" / "debian-sources"
    return "".join(f"======== {name}, compiled into vardelin_workbook.wasm ========\n\n"
                   f"{(folder / path).read_text(encoding='utf-8')}\n" for name, path in WORKBOOK_NOTICES)


def replace_once(text, old, new):
    if text.count(old) != 1:
        sys.exit(f"make_page.py: expected one {old!r} in the page")
    return text.replace(old, new)


def inline_script(code):
    return "<script>\n" + code.replace("</script", "<\\/script") + "\n</script>"


def core_with_its_wasm(script, wasm, name="VardelinCore"):
    """A module's script, made to take its .wasm from the page itself rather than fetch it: the same
    module the served page loads, with no second build of it."""
    return (script + f"\n{name} = ((make, wasm) => (options = {{}}) => make({{...options, wasmBinary: wasm}}))(\n"
            f'  {name}, Uint8Array.from(atob("{base64.b64encode(wasm).decode()}"), c => c.charCodeAt(0)));')


def with_name(path, name):
    """A file of the page with the program's name where it says @PROGRAM_NAME@."""
    return path.read_text(encoding="utf-8").replace("@PROGRAM_NAME@", name)


def data_url(kind, data):
    return f"data:{kind};base64,{base64.b64encode(data).decode()}"


def main():
    source, core, output = (Path(argument) for argument in sys.argv[1:4])
    program = sys.argv[4]  # the program's name, as project() gives it
    web = source / "web"
    output.mkdir(parents=True, exist_ok=True)

    shown = shown_characters(source)
    greek = {c for c in shown if ord(c) in GREEK}
    font, codes = song_subset(shown - greek)
    (output / FONT_FILE).write_bytes(font)
    greek_font, greek_codes = greek_subset(greek)
    (output / GREEK_FILE).write_bytes(greek_font)
    stylesheet = (web / "page.css").read_text(encoding="utf-8")
    licence = gzip.decompress(SONG_LICENCE.read_bytes()).decode("utf-8", "replace")
    (output / LICENCE_FILE).write_text(licence, encoding="utf-8")
    greek_licence = GREEK_LICENCE.read_text(encoding="utf-8")
    (output / GREEK_LICENCE_FILE).write_text(greek_licence, encoding="utf-8")
    (output / "page.css").write_text(font_face(FONT_FILE, codes, f"see {LICENCE_FILE}.") +
                                     greek_face(GREEK_FILE, greek_codes, f"see {GREEK_LICENCE_FILE}.") + stylesheet,
                                     encoding="utf-8")

    notices = workbook_notices(source)
    (output / WORKBOOK_NOTICES_FILE).write_text(notices, encoding="utf-8")
    shutil.copyfile(web / "page.js", output / "page.js")
    for named in ["index.html", "manifest.webmanifest"]:
        (output / named).write_text(with_name(web / named, program), encoding="utf-8")
    for name in ["vardelin_core.js", "vardelin_core.wasm", "vardelin_workbook.js", "vardelin_workbook.wasm"]:
        shutil.copyfile(core / name, output / name)
    for name in ICONS:
        shutil.copyfile(source / "resources" / name, output / name)

    files = ["index.html", "page.css", "page.js", "vardelin_core.js", "vardelin_core.wasm", FONT_FILE,
             GREEK_FILE, "manifest.webmanifest"] + ICONS
    version = hashlib.sha256(b"".join((output / name).read_bytes() for name in files)).hexdigest()[:16]
    worker = (web / "service_worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", ", ".join(json.dumps(f) for f in ["./"] + files))
    (output / "service_worker.js").write_text(worker, encoding="utf-8")

    # One file: the stylesheet, the font, the icons and both scripts, the .wasm inside the core's.
    page = with_name(web / "index.html", program)
    inline_css = (font_face(data_url("font/woff2", font), codes, "\n\n" + licence.replace("*/", "* /")) +
                  greek_face(data_url("font/woff2", greek_font), greek_codes,
                             "\n\n" + greek_licence.replace("*/", "* /")) + stylesheet)
    page = replace_once(page, '<link rel="stylesheet" href="page.css">', f"<style>\n{inline_css}</style>")
    page = replace_once(page, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = re.sub(r'<link rel="preload"[^>]*>\n', "", page)
    for size in (16, 32):
        icon = data_url("image/png", (source / "resources" / f"vardelin-{size}.png").read_bytes())
        page = page.replace(f'"vardelin-{size}.png"', f'"{icon}"')
    page = replace_once(page, '<script src="vardelin_core.js"></script>',
                        inline_script(core_with_its_wasm((core / "vardelin_core.js").read_text(encoding="utf-8"),
                                                         (core / "vardelin_core.wasm").read_bytes())))
    page = replace_once(page, '<script src="page.js"></script>',
                        inline_script((web / "page.js").read_text(encoding="utf-8")))
    # The workbooks' module as text, run by the page only once a workbook is opened.
    workbook = core_with_its_wasm((core / "vardelin_workbook.js").read_text(encoding="utf-8"),
                                  (core / "vardelin_workbook.wasm").read_bytes(), "VardelinWorkbook")
    page = replace_once(page, "</body>", "<!--\n" + notices.replace("--", "- -") + "-->\n"
                        + '<script id="vardelin-workbook" type="text/plain">'
                        + workbook.replace("</script", "<\\/script") + "</script>\n</body>")
    (output / "vardelin.html").write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
