#!/usr/bin/env bash
# Runs a command holding one of the build slots of `make test`: a byte taken from the pipe named by
# VARDELIN_BUILD_SLOTS, which holds one a processor, and put back when the command ends. Stages build
# and test side by side, and more compilers than processors only make each of them slower. CMake
# starts each compiler, each linker and each fuzzer through it; without the pipe the command runs
# at once.
#   scripts/build-slot.sh COMMAND [ARGUMENT...]
slots=${VARDELIN_BUILD_SLOTS:-}
# What a command holding a slot starts runs in that slot: waiting for another could wait for ever.
[ -p "$slots" ] && [ -z "${VARDELIN_BUILD_SLOT_HELD:-}" ] || exec "$@"
exec {pipe}<>"$slots"
# Waits, without using the processor, until a slot is free.
IFS= read -r -n 1 -u "$pipe" slot
VARDELIN_BUILD_SLOT_HELD=1 "$@" {pipe}>&-
status=$?
printf '%s' "$slot" >&"$pipe"
exit $status
