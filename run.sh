#!/bin/sh
# Builds the game and runs it. Until the screens exist this is the headless
# tool on the default league; arguments go to it (try ./run.sh --help).
set -e
cd "$(dirname "$0")"
. tools/deps.sh
gridiron_need_packages
gridiron_build default >/dev/null
exec build/default/src/app/gridiron-sim "$@"
