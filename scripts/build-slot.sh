#!/usr/bin/env bash
# Runs a command once it holds one of the slots in the folder VARDELIN_BUILD_SLOTS, one file a
# processor: `make test` builds several stages at once, and more compilers than processors only make
# each of them slower. CMake starts each compiler and linker through it; without the folder the
# command runs at once.
#   scripts/build-slot.sh COMMAND [ARGUMENT...]
slots=${VARDELIN_BUILD_SLOTS:-}
[ -d "$slots" ] || exec "$@"
while :; do
    for slot in "$slots"/*; do
        exec {held}>>"$slot"
        # The lock goes with the open file into the command, and ends with the command.
        flock -n "$held" && exec "$@"
        exec {held}>&-
    done
    sleep 0.05
done
