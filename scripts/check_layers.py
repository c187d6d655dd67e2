#!/usr/bin/env python3
"""Keeps each part of the program above the parts it builds on: what a folder's sources (tests
aside) may include from the other folders. tables/ turns bytes into cells and knows no panel; the
windows, the page and the command line reach files only through schedule/."""

import re
import sys
from pathlib import Path

# Each folder and what it may include from outside itself: a folder (ending "/") or one header.
MAY_INCLUDE = {
    "calc": [],
    "tables": ["calc/shortest_text.h"],
    "loads": ["calc/"],
    "form": ["calc/", "loads/", "tables/markup.h"],
    "schedule": ["calc/", "loads/", "form/", "tables/"],
    "qt": ["calc/", "loads/", "form/", "schedule/"],
    # The Windows API's UTF-16 and the program's UTF-8, converted once for both.
    "win32": ["calc/", "loads/", "form/", "schedule/", "tables/wide_text_windows.h"],
    # The page's two modules carry a sheet's rows between them, and read a file a piece at a time.
    "web": ["calc/", "loads/", "form/", "schedule/", "tables/delimited_text.h", "tables/workbook.h",
            "tables/piece.h"],
    "app": ["calc/", "loads/", "form/", "schedule/", "qt/", "win32/"],
}


def main():
    root = Path(sys.argv[1])
    failures = []
    for folder, allowed in MAY_INCLUDE.items():
        for path in sorted((root / folder).glob("*.[ch]*")):
            if "_test" in path.name or path.name.startswith("test_") or path.suffix not in (".cpp", ".h"):
                continue
            for included in re.findall(r'^#include "(\w+/[^"]+)"', path.read_text(encoding="utf-8"), re.M):
                if included.startswith(folder + "/") or any(
                        included == each or (each.endswith("/") and included.startswith(each)) for each in allowed):
                    continue
                failures.append(f"{folder}/{path.name} includes {included}, which {folder}/ does not build on")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
