#!/usr/bin/env bash
# The stages of `make test`: each configures, builds and tests one CMake preset, its tests side by
# side where they can be. A stage a processor runs at once, the longest first, each taking the next
# from the queue when it ends, so that one builds while the other's tests wait on Wine, Chromium or
# a package; what the tests need besides the build (Wine's prefix, the page's test driver) is made
# while the stage builds. Every compiler and every linker holds one of a slot a processor
# (scripts/build-slot.sh), and so do each stage's tests and each fuzzer: more of them than
# processors only make each slower. The Clang stage, the quickest to compile, builds each file on
# its own, which keeps every file's includes whole; the others build theirs in unity batches, a
# third less work. A stage that fails does not stop the others. Each stage's output goes to
# build/test-STAGE.log; at the end one line a stage says whether it passed, failed (and where) or
# was skipped (and why), with its seconds and the processor seconds it used, step by step (configure,
# build, tests), then the total, then what did not run inside the stages
# and why. Exits non-zero when any stage failed.
#   scripts/test-stages.sh [STAGE...]   only these stages; the others are listed as skipped
set -uo pipefail
cd "$(dirname "$0")/.."

# The stages: each with its preset's build folder and what it tests.
stages=(
    "default|build/default|the Qt program, the core, the form, the schedule and the Debian package"
    "sanitize|build/sanitize|the core, the form, the schedule and the command line under AddressSanitizer and UndefinedBehaviorSanitizer"
    "fuzz|build/fuzz|libFuzzer over the whole calculation, 40 s, and over the panel schedule, 30 s"
    "clang|build/clang|the core, the form and the schedule built with Clang"
    "i686|build/i686|the core, the form and the schedule on 32-bit x86, under qemu"
    "aarch64|build/aarch64|the core, the form and the schedule on ARM64, under qemu"
    "windows|build/windows|the Windows program, its window and its installer, under Wine"
    "web|build/web-build|the core and the form in WebAssembly under node, the page in Chromium"
)
# The order they start in: the longest first, so that the two ending last end together, but the
# Windows stage and the page's apart, whose tests wait the longest.
longest_first=(windows default web fuzz aarch64 i686 sanitize clang)
# Tests under Wine need an X display: a virtual one of their own, large enough for the window at 200 %;
# they share one Wine server, which spares each program Wine's start-up.
xvfb=(xvfb-run -a -s "-screen 0 2560x2048x24 -dpi 96")

known=" ${stages[*]%%|*} "
[ "$(printf '%s\n' "${longest_first[@]}" | sort)" = "$(printf '%s\n' ${known} | sort)" ] ||
    { echo "test-stages.sh: longest_first should name each stage once" >&2; exit 2; }
for asked in "$@"; do
    [[ $known == *" $asked "* ]] || { echo "test-stages.sh: no stage '$asked'; the stages:$known" >&2; exit 2; }
done
wanted() { [ -z "$ASKED" ] || [[ " $ASKED " == *" $1 "* ]]; }
ASKED="$*"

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

# The processor seconds this shell and its finished children have used, into the variable named:
# `times` runs in this shell, since a subshell's count starts again from nought.
processor_seconds() {
    times >"build/test-$stage.times"
    printf -v "$1" '%d' "$(awk '{ for (i = 1; i <= NF; ++i) { split($i, t, /[ms]/); sum += t[1] * 60 + t[2] } }
                                END { printf "%d", sum + 0.5 }' "build/test-$stage.times")"
}

# Where a stage's time went: each step's seconds, and the processor's seconds within them (waits for
# a slot, for Wine or for a browser left out): "build 134/120".
step_ended() {
    local processor
    processor_seconds processor
    steps+="${steps:+, }$1 $((SECONDS - step_start))/$((processor - step_processor))"
    step_start=$SECONDS
    step_processor=$processor
}

# One stage, its output in its log; its summary line in build/test-STAGE.result.
run_stage() {
    local stage=$1 folder=$2 what=$3 start=$SECONDS status=passed runner=() preparing=
    local steps= step_start=$SECONDS step_processor processor_start processor_end
    processor_seconds processor_start
    step_processor=$processor_start
    local log=build/test-$stage.log ctest_log=$folder/Testing/Temporary/LastTest.log
    rm -f "$log" "$ctest_log"
    {
        echo "==== $stage: $what"
        case $stage in
            windows) scripts/wine.sh --prefix & preparing=$! ;;
            web) bash scripts/web-modules.sh & preparing=$! ;;
        esac
        if ! cmake --preset "$stage" -DCMAKE_CXX_COMPILER_LAUNCHER="$slot" -DCMAKE_CXX_LINKER_LAUNCHER="$slot"; then
            status="FAILED   at configuring"
        else
            step_ended configure
            cmake --build --preset "$stage" --parallel "$(nproc)" || status="FAILED   at building"
            step_ended build
        fi
        if [ -n "$preparing" ] && ! wait "$preparing" && [ "$status" = passed ]; then
            status="FAILED   at preparing its tests"
        fi
        if [ "$status" = passed ]; then
            # The tests hold a slot too, but the fuzzers', which each take one of their own.
            [ "$stage" = fuzz ] || runner=("$slot")
            [ "$stage" = windows ] && runner+=("${xvfb[@]}" scripts/wine.sh --session)
            "${runner[@]}" ctest --preset "$stage" || status=FAILED
            step_ended tests
        fi
    } >"$log" 2>&1
    if [ "$status" = FAILED ]; then
        local broken
        broken=$(sed -n '/^The following tests FAILED:/,/^Errors while running CTest/ s/^[[:space:]]*[0-9]* - \([^ ]*\).*$/\1/p' "$log" |
                 paste -sd, - | sed 's/,/, /g')
        status="FAILED   in the tests: ${broken:-see $log}"
    elif [ "$status" = passed ]; then
        local counted skipped
        counted=$(sed -n 's/^.*tests passed, [0-9]* tests* failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
        skipped=$(sed -n '/^The following tests did not run:/,/^$/ p' "$log" | grep -c '(Skipped)')
        status="passed   ${counted:-0} test$([ "${counted:-0}" = 1 ] || echo s)"
        [ "$skipped" -gt 0 ] && status+=", $skipped skipped"
    fi
    processor_seconds processor_end
    printf '%-9s %s (%d s, processor %d s; %s)\n' "$stage" "$status" $((SECONDS - start)) \
           $((processor_end - processor_start)) "$steps" >"build/test-$stage.result"
    not_run "$ctest_log" | sed "s/^/$(printf '%-9s ' "$stage")/" >"build/test-$stage.notes"
    echo "$(cat "build/test-$stage.result")"
}

# Runs the stages in the queue, one after another, until it is empty.
run_queue() {
    local stage name folder what
    while :; do
        stage=$(flock "$queue.lock" sh -c 'head -n 1 "$1"; sed -i 1d "$1"' _ "$queue")
        [ -n "$stage" ] || return 0
        for entry in "${stages[@]}"; do
            IFS='|' read -r name folder what <<<"$entry"
            [ "$name" = "$stage" ] && run_stage "$name" "$folder" "$what"
        done
    done
}

mkdir -p build
rm -f build/test-*.result build/test-*.notes build/test-*.times
# A slot a processor, for every compiler, linker, fuzzer and stage's tests: a pipe holding a byte
# a slot, kept open here for the whole run so that the bytes stay in it.
slot=$PWD/scripts/build-slot.sh
export VARDELIN_BUILD_SLOTS=$PWD/build/slots
rm -rf "$VARDELIN_BUILD_SLOTS"
mkfifo "$VARDELIN_BUILD_SLOTS"
exec {slots}<>"$VARDELIN_BUILD_SLOTS"
printf '%*s' "$(nproc)" '' >&"$slots"
queue=build/test-queue
# Stages at once: as many as slots; a third among two slots, its tests beside two compilers, took longer.
at_once=$(nproc)
for stage in "${longest_first[@]}"; do wanted "$stage" && echo "$stage"; done >"$queue"

start=$SECONDS
echo "make test: $at_once stages at once, each stage's output in build/test-STAGE.log"
for _ in $(seq "$at_once"); do run_queue & done
wait

echo
echo "==== make test: every stage"
failed=0
for entry in "${stages[@]}"; do
    stage=${entry%%|*}
    if [ -f "build/test-$stage.result" ]; then
        cat "build/test-$stage.result"
        grep -q FAILED "build/test-$stage.result" && failed=1
    else
        printf '%-9s skipped  not asked for in this run\n' "$stage"
    fi
done
printf '%-9s %d s\n' total $((SECONDS - start))
notes=$(cat build/test-*.notes 2>/dev/null)
if [ -n "$notes" ]; then
    echo "Not run within the stages, and why:"
    echo "$notes" | sed 's/^/  /'
fi
# The output of each stage that failed, where it failed.
for entry in "${stages[@]}"; do
    stage=${entry%%|*}
    grep -q FAILED "build/test-$stage.result" 2>/dev/null || continue
    echo
    echo "==== $stage, the end of build/test-$stage.log"
    tail -n 60 "build/test-$stage.log"
done
exit $failed
