#!/usr/bin/env bash
# The program itself on the terminal, as a user runs it: test_command_line.sh VERSION PROGRAM...,
# PROGRAM being the program with whatever runs it (scripts/wine.sh for the Windows one).
# Checks --version, a schedule from standard input and from a file, in UTF-8 and in GBK, the
# results on standard output and in a file, the rows named on standard error, and the exit codes.
set -uo pipefail
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # check "what" command...
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "FAILED - $what"; failed=1; fi
}

printf '面板,w,La,Lb,Gk\r\nA1,2.5,1500,2400,0.4\r\nA2,2.5,,,0.4\r\n' >"$work/schedule.csv"
iconv -f UTF-8 -t GBK "$work/schedule.csv" >"$work/gbk.csv"

check "--version says the version" test "$("$@" --version | tr -d '\r')" = "Vardelin $version"

"$@" --schedule - <"$work/schedule.csv" >"$work/out.csv" 2>"$work/err.txt"
status=$?
check "a row that faults gives exit code 1" test $status -eq 1
check "the results start with a byte-order mark" test "$(head -c 3 "$work/out.csv" | od -An -tx1 | tr -d ' ')" = efbbbf
check "then the table's own header" bash -c 'head -n 1 "$1" | grep -q "面板,w,La,Lb,Gk,风荷载"' _ "$work/out.csv"
check "each row's results beside it" grep -q '^A1,2.5,1500,2400,0.4,9.375,18.462,5.029,' "$work/out.csv"
check "the fault in place of the first result it did not reach" grep -q '^A2,2.5,,,0.4,7,计算出错：溢出,' "$work/out.csv"
check "standard error names the row" grep -q '^第 3 行：计算出错：溢出' "$work/err.txt"

"$@" --schedule - --output "$work/from-file.csv" <"$work/gbk.csv" >/dev/null 2>&1
check "GBK from a file gives the same results" cmp -s "$work/out.csv" "$work/from-file.csv"

"$@" --schedule "$work/no such file.csv" >/dev/null 2>&1
check "a file that cannot be opened gives exit code 2" test $? -eq 2

[ $failed -eq 0 ] && echo "command line: all checks passed"
exit $failed
