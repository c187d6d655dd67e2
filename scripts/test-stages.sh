#!/usr/bin/env bash
# The stages of `make test`, one after another: each configures, builds and tests one CMake preset.
# A stage that fails does not stop the ones after it. At the end one line a stage says whether it
# passed, failed (and where) or was skipped (and why), followed by what did not run inside the
# stages and why. Exits non-zero when any stage failed.
#   scripts/test-stages.sh [STAGE...]   only these stages; the others are listed as skipped
set -uo pipefail
cd "$(dirname "$0")/.."

# The stages in order: each with its preset's build folder and what it tests.
stages=(
    "default|build/default|the Qt program, the core, the form and the Debian package"
    "sanitize|build/sanitize|the core and the form under AddressSanitizer and UndefinedBehaviorSanitizer"
    "fuzz|build/fuzz|libFuzzer over the whole calculation, 40 s, and over the panel schedule, 30 s"
    "clang|build/clang|the core and the form built with Clang"
    "i686|build/i686|the core and the form on 32-bit x86, under qemu"
    "aarch64|build/aarch64|the core and the form on ARM64, under qemu"
    "windows|build/windows|the Windows program, its window and its installer, under Wine"
    "web|build/web-build|the core and the form in WebAssembly under node, the page in Chromium"
)
# Tests under Wine need an X display: a virtual one of their own, large enough for the window at 200 %.
xvfb=(xvfb-run -a -s "-screen 0 2560x2048x24 -dpi 96")

known=" ${stages[*]%%|*} "
for asked in "$@"; do
    [[ $known == *" $asked "* ]] || { echo "test-stages.sh: no stage '$asked'; the stages:$known" >&2; exit 2; }
done

# What did not run inside a stage, from the tests' own words in CTest's log: a GoogleTest case
# skipped with its reason, a note of a test, a step a script skipped.
not_run() {
    awk '
        /: Skipped$/ { getline reason; pending = reason; next }
        /^\[  SKIPPED \] [^0-9]/ { key = $4; line = $4 (pending == "" ? "" : ": " pending); pending = "" }
        /^\[   NOTE   \] / { key = line = substr($0, 14) }
        /^skipped: / { key = line = substr($0, 10) }
        line != "" { if (!(key in seen)) print line; seen[key] = 1; line = "" }
    ' "$1" 2>/dev/null
}

summary=()
notes=()
failed=0
for entry in "${stages[@]}"; do
    IFS='|' read -r stage folder what <<<"$entry"
    if [ $# -gt 0 ] && [[ " $* " != *" $stage "* ]]; then
        summary+=("$(printf '%-9s skipped  not asked for in this run' "$stage")")
        continue
    fi
    echo
    echo "==== $stage: $what"
    start=$SECONDS
    log=build/test-$stage.log
    ctest_log=$folder/Testing/Temporary/LastTest.log
    mkdir -p build
    rm -f "$log" "$ctest_log"
    status=passed
    if ! cmake --preset "$stage"; then
        status="FAILED   at configuring"
    elif ! cmake --build --preset "$stage"; then
        status="FAILED   at building"
    else
        runner=()
        [ "$stage" = windows ] && runner=("${xvfb[@]}")
        "${runner[@]}" ctest --preset "$stage" 2>&1 | tee "$log"
        if [ "${PIPESTATUS[0]}" -ne 0 ]; then
            broken=$(sed -n '/^The following tests FAILED:/,/^Errors while running CTest/ s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log" |
                     paste -sd, - | sed 's/,/, /g')
            status="FAILED   in the tests: ${broken:-see above}"
        fi
    fi
    if [ "$status" = passed ]; then
        counted=$(sed -n 's/^.*tests passed, [0-9]* tests* failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
        skipped=$(sed -n '/^The following tests did not run:/,/^$/ p' "$log" | grep -c '(Skipped)')
        status="passed   ${counted:-0} test$([ "${counted:-0}" = 1 ] || echo s)"
        [ "$skipped" -gt 0 ] && status+=", $skipped skipped"
    fi
    [[ $status == FAILED* ]] && failed=1
    summary+=("$(printf '%-9s %s (%d s)' "$stage" "$status" $((SECONDS - start)))")
    while IFS= read -r line; do
        [ -n "$line" ] && notes+=("$(printf '%-9s %s' "$stage" "$line")")
    done < <(not_run "$ctest_log")
done

echo
echo "==== make test: every stage"
printf '%s\n' "${summary[@]}"
if [ ${#notes[@]} -gt 0 ]; then
    echo "Not run within the stages, and why:"
    printf '  %s\n' "${notes[@]}"
fi
exit $failed
