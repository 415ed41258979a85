#!/usr/bin/env python3
"""Cuts the page's font from the desktop's Japanese font: only the glyphs the
program's texts need (every character of the given source files, and printable
ASCII for the numbers the program writes), renamed as the font's licence asks
of a derived font, with the licence beside it.

usage: make_font.py SOURCE_FONT LICENCE_SOURCE OUT_DIR TEXT_FILE...
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Morvat Gothic"
FONT_FILE = "morvat-gothic.ttf"
LICENCE_FILE = "morvat-gothic-licence.txt"


def characters(paths):
    text = "".join(chr(c) for c in range(0x20, 0x7F))
    for path in paths:
        text += pathlib.Path(path).read_text(encoding="utf-8")
    return "".join(sorted(set(c for c in text if c >= " ")))


def licence_text(copyright_path):
    """The licence paragraph of Debian's copyright file, unindented."""
    lines = pathlib.Path(copyright_path).read_text(encoding="utf-8").splitlines()
    # The last of its mentions is the stanza that holds the text.
    start = len(lines) - 1 - lines[::-1].index("License: IPA-1")
    body = []
    for line in lines[start + 1:]:
        if line and not line.startswith(" "):
            break
        body.append("" if line.strip() == "." else line[1:])
    return "\n".join(body).rstrip() + "\n"


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    source, copyright_path, out_dir = argv[1:4]
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(argv[4:]))
    subsetter.subset(font)
    # A derived font may not carry the original's name (licence, article 3.1 (4)).
    names = {1: FAMILY, 3: FAMILY + " (subset for the morvat page)", 4: FAMILY, 6: FAMILY.replace(" ", "")}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(out / FONT_FILE)
    notice = (
        "morvat-gothic.ttf is a derived font program: the glyphs the morvat page's\n"
        "texts need, cut by fontTools' subsetter from the proportional gothic font of\n"
        "Debian's fonts-ipafont-gothic (ipagp.ttf, version 003.03), and renamed.\n"
        "To use the original font instead, put that font file in its place under the\n"
        "name morvat-gothic.ttf. The licence of both follows.\n\n"
    )
    (out / LICENCE_FILE).write_text(notice + licence_text(copyright_path), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
