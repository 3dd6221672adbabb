#!/bin/sh
# Seeded results of this build against those of another commit: the engine may get faster,
# but the same seed must give the same games, the same season and byte-identical saves.
#
#   tools/same-results.sh [--fast] [BASE] [SIM]
#
# BASE (default main) is exported with git archive, built in a release build of its own
# under build/results/, and run once; its records are kept there by commit. SIM (default
# build/default/src/app/gridiron-sim) is the tool under test, built beforehand. Compared:
#   games --count 2000 --seed 1 --json    the averages of 2,000 games
#   season --seed 1 --json                the season's results week by week
#   dynasty --seasons 3 --seed 7 --roundtrip   every file of the save folder
# with the timing fields ("ms...") and save times ("timestamp") left out of the JSON, and
# the save time of the game-info file's second line left out. --fast plays one dynasty
# season.
# Exits 0 when everything is identical, 1 on the first difference (printed), 2 on errors.
set -eu
cd "$(dirname "$0")/.."

seasons=3
if [ "${1:-}" = "--fast" ]; then
  seasons=1
  shift
fi
base=${1:-main}
sim=${2:-build/default/src/app/gridiron-sim}

commit=$(git rev-parse --verify "$base^{commit}") || { echo "no commit $base" >&2; exit 2; }
[ -x "$sim" ] || { echo "no tool at $sim: build it first" >&2; exit 2; }

# The records of one tool into a folder: the JSON without timings, and the save folder.
record() {
  tool=$1
  out=$2
  rm -rf "$out"
  mkdir -p "$out"
  "$tool" --data-dir "$out/games-data" --seed 1 --json games --count 2000 | strip_timings >"$out/games.json"
  "$tool" --data-dir "$out/season-data" --seed 1 --json season | strip_timings >"$out/season.json"
  "$tool" --data-dir "$out/dynasty-data" --seed 7 --json dynasty --seasons "$seasons" --roundtrip |
    strip_timings >"$out/dynasty.json"
  mv "$out/dynasty-data/SAVE_Dynasty" "$out/save"
  # The game-info line "name,saveTime,...": the clock's, not the engine's.
  sed -i '2s/^\([^,]*\),[0-9]*,/\1,saved,/' "$out/save/gameInfo.kvr"
  rm -rf "$out/games-data" "$out/season-data" "$out/dynasty-data"
}

# Every key whose name starts with "ms" and a capital (msPerGame, msTotal, ...) is a timing;
# "timestamp" is when a save was written.
strip_timings() {
  jq -S 'walk(if type == "object" then with_entries(select(.key | test("^ms[A-Z]|^timestamp$") | not)) else . end)'
}

root=build/results
baseDir=$root/$commit
if [ ! -f "$baseDir/records-$seasons/done" ]; then
  echo "building $base ($commit) in $baseDir" >&2
  rm -rf "$baseDir/src"
  mkdir -p "$baseDir/src"
  git archive "$commit" | tar -x -C "$baseDir/src"
  cmake -S "$baseDir/src" -B "$baseDir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDIRON_TESTS=OFF >/dev/null
  cmake --build "$baseDir/build" --target gridiron-sim >/dev/null
  record "$baseDir/build/src/app/gridiron-sim" "$baseDir/records-$seasons"
  touch "$baseDir/records-$seasons/done"
fi

mine=$root/current-$seasons
record "$sim" "$mine"

status=0
for file in games.json season.json dynasty.json; do
  if ! cmp -s "$baseDir/records-$seasons/$file" "$mine/$file"; then
    echo "$file differs from $base:" >&2
    diff "$baseDir/records-$seasons/$file" "$mine/$file" | head -20 >&2
    status=1
  fi
done
if ! diff -r -q "$baseDir/records-$seasons/save" "$mine/save" >&2; then
  status=1
fi
if [ "$status" -eq 0 ]; then
  echo "same results as $base ($commit): games, season and every save file"
fi
exit "$status"
