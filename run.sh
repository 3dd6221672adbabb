#!/bin/sh
# Builds the game and runs it. With no arguments it opens the game's window: the
# start-up screen loads the default league, then the main menu. Arguments go to the
# headless tool gridiron-sim instead (try ./run.sh --help, ./run.sh league).
set -e
cd "$(dirname "$0")"
. tools/deps.sh
gridiron_need_packages
# Quiet while the build works; its whole output when it fails.
log=$(mktemp)
if ! gridiron_build default >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
[ $# -eq 0 ] && exec build/default/src/app/game/gridiron
exec build/default/src/app/gridiron-sim "$@"
