#!/usr/bin/python3
"""The Greek letters of DejaVu Serif as a face of their own, "Formula Greek", for the desktop
windows: their Song face (AR PL UMing) draws Greek italic and a full square wide, so that "μz" reads
as two words apart. A window asks for this face first and the Song face after it, and each letter
comes from the first face that has it. A modified copy under the licence of the DejaVu fonts, whose
text is written beside it.

usage: greek_face.py OUTPUT.ttf
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

GREEK_FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")
GREEK_LICENCE = Path("/usr/share/doc/fonts-dejavu-core/copyright")
FAMILY = "Formula Greek"
LETTERS = list(range(0x391, 0x3AA)) + list(range(0x3B1, 0x3CA))  # Α to Ω and α to ω


def main():
    output = Path(sys.argv[1])
    output.parent.mkdir(parents=True, exist_ok=True)
    font = TTFont(str(GREEK_FONT))
    options = subset.Options()
    options.hinting = True
    options.name_IDs = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=LETTERS)
    subsetter.subset(font)
    names = font["name"]
    for name_id, value in [(1, FAMILY), (2, "Book"), (3, FAMILY), (4, FAMILY), (6, FAMILY.replace(" ", "-"))]:
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    font.save(str(output))
    output.with_suffix(".licence.txt").write_text(GREEK_LICENCE.read_text(encoding="utf-8"), encoding="utf-8")


if __name__ == "__main__":
    main()
