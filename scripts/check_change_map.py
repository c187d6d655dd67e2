#!/usr/bin/env python3
"""Keeps the README's "Where to make a change" true: every file it names exists, and each of the
most important decisions below is written in the one file the map names and in no other of the
program's sources (tests, which expect what the program shows, aside)."""

import re
import sys
from pathlib import Path

# Each row of the map, by the words it starts with, and the decisions it sends to its files: each
# as the code writes it, and the one file that writes it.
CLAIMS = {
    "a coefficient of the loads": [(r"kPeakFactor = ", "loads/panel_loads.h"),
                                   (r"kSteepestSlope = ", "loads/panel_loads.h")],
    "a terrain's": [(r'\{"A", 0\.12,', "loads/code_values.cpp"),
                    (r'"JGJ 102-2003", "JGJ 102-2003、', "loads/code_values.cpp"),
                    (r'\{"山坡", 1\.4,', "loads/code_values.cpp")],
    "the names of the loads'": [(r'"风荷载和地震作用设计值"', "loads/load_names.cpp"),
                                (r'"基本风压"', "loads/load_names.cpp")],
    "the glass materials": [(r'"pvb", "sgp", "eva"', "loads/glass_build_up.cpp")],
    "the loads dialog's": [(r'"BasicPressureBox", +TextBox', "form/loads_dialog.cpp")],
    "how the joint as built": [(r"std::ceil\(RequiredWidth", "calc/built_joint.cpp"),
                               (r'"胶缝校核"', "form/joint_as_built.cpp")],
    "the record's section of the loads": [(r'"规范与分项系数"', "form/loads_record.cpp")],
    "a constant of the calculation": [(r"kStrengthF1 = ", "calc/sealant_calculation.h")],
    "a caption, a control's place": [(r'\{"Frame2", +Frame,', "form/form_table.cpp")],
    "a command:": [(r'"打开面板表文件…"', "form/commands.cpp")],
    "a result's names": [(r'"永久荷载作用下的结构胶粘接宽度"', "form/result_names.cpp"),
                         (r"kUnticked\[\] = ", "form/result_names.h")],
    "how a typed number is read": [(r'"毫米", Unit::Length', "calc/number_cell.cpp"),
                                   (r'"kN/m²"', "calc/number_cell.h")],
    "the names a schedule's columns": [(r'"重力荷载设计值"', "schedule/schedule_columns.cpp")],
    "how a workbook's cell is read": [(r"BuiltInFormat\(int id\)", "tables/workbook_xlsx.cpp"),
                                      (r'"covered-table-cell"', "tables/workbook_ods.cpp"),
                                      (r"kMaxSheetBytes = ", "tables/sheet_rows.h")],
    "how the results workbook looks": [(r"kPrintScale = ", "tables/xlsx_writer.cpp"),
                                       (r"bool KeepsAsNumber\(", "schedule/schedule_workbook_output.cpp")],
    "the panel heights and structure types": [(r'"框支剪力墙"', "schedule/schedule_cells.cpp")],
    "what the windows say of a schedule": [(r'"面板表"', "schedule/schedule_messages.h")],
    "the kinds of file": [(r'"xlsx", "ods", "csv", "txt", "tsv"', "schedule/schedule_commands.cpp")],
    "the text or title of a message": [(r'"注意"', "form/messages.h")],
    "the calculation record's words": [(r'"计算参数"', "form/calculation_record.cpp")],
    "the printed page": [(r"kPrintPageWidth = ", "form/print_layout.h")],
    "the program's name or version": [(r"\bVardelin\b", "CMakeLists.txt"), (r"VERSION 1\.", "CMakeLists.txt")],
    "the licence, the engineering notice": [(r"do not replace the checking of a design", "NOTICE"),
                                            (r"TERMS AND CONDITIONS FOR USE", "LICENSE")],
    "what the window tests expect": [(r'\{"InitialValues", "2400"', "form/expected_window.cpp")],
    "the Debian packages a command installs": [(r"apt-get install", "scripts/install-deps.sh")],
    "the pictures above": [(r"import -window", "scripts/screenshots.sh")],
}

SOURCES = ("*.cpp", "*.h", "*.in", "*.js", "*.mjs", "*.html", "*.css", "*.py", "*.webmanifest", "CMakeLists.txt",
           "*.cmake")


def program_sources(root):
    for pattern in SOURCES:
        for path in root.rglob(pattern):
            relative = path.relative_to(root).as_posix()
            if relative.startswith(("build/", "web/node_modules/", ".git/")) or "_test." in path.name:
                continue
            if relative.startswith(("fuzz/", "bench/", "scripts/")) or path.name.startswith("test_") or "/fixtures/" in relative:
                continue
            # What the windows' tests expect, written once for them all, is the tests' too.
            if relative.startswith("form/expected_window"):
                continue
            yield relative, path


def code(text):
    """A source without its comments, which may name what they explain."""
    lines = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith(("//", "#", "*", "/*", '"""')):
            continue
        lines.append(re.sub(r"\s// .*$", "", line))
    return "\n".join(lines)


def main():
    root = Path(sys.argv[1])
    readme = (root / "README.md").read_text(encoding="utf-8")
    table = readme.split("### Where to make a change", 1)[1].split("\n## ", 1)[0]
    failures = []
    rows = [line for line in table.splitlines() if line.startswith("| ") and "`" in line]
    for row in rows:
        for named in re.findall(r"`([^`]+)`", row.split("|")[2]):
            if re.fullmatch(r"[\w./-]+\.\w+|[\w./-]*CMakeLists\.txt", named) and not (root / named).exists():
                failures.append(f"the map names {named}, which does not exist")
        if not any(row[2:].startswith(start) for start in CLAIMS):
            failures.append(f"no decision of the row \"{row[:60]}\" is checked")
    for start in CLAIMS:
        if not any(row[2:].startswith(start) for row in rows):
            failures.append(f"the map has no row \"{start}\"")
    sources = list(program_sources(root))
    for start, claims in CLAIMS.items():
        row = next((row for row in rows if row[2:].startswith(start)), "")
        for pattern, home in claims:
            if f"`{home}`" not in row and home not in row:
                failures.append(f"the row \"{start}\" does not name {home}")
            home_path = root / home
            if not home_path.exists() or not re.search(pattern, code(home_path.read_text(encoding="utf-8"))):
                failures.append(f"{pattern} is not in {home}, where the map says it is")
            where = [relative for relative, path in sources if re.search(pattern, code(path.read_text(encoding="utf-8")))]
            for other in (relative for relative in where if relative != home):
                failures.append(f"{pattern} is written in {other} as well as in {home}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
