#!/bin/sh
# Builds the game and runs it. Until the screens exist this is the headless
# tool: with no arguments it loads the default league and shows it; arguments
# go to the tool (try ./run.sh --help).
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
[ $# -eq 0 ] && set -- league
exec build/default/src/app/gridiron-sim "$@"
