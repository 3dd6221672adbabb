#!/bin/sh
# Builds the game and runs it. Until the screens exist this is the headless
# tool: with no arguments it loads the default league and shows it; arguments
# go to the tool (try ./run.sh --help).
set -e
cd "$(dirname "$0")"
. tools/deps.sh
gridiron_need_packages
gridiron_build default >/dev/null
[ $# -eq 0 ] && set -- league
exec build/default/src/app/gridiron-sim "$@"
