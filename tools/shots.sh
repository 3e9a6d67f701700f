#!/usr/bin/env bash
# The screenshots a release must pass, at 1280x720 and at 2340x1080: for the Forest, the Snow and
# the Desert, the open view from the start spot, the view through the scope at an animal, and the
# success panel of the won level; the rampage moves (rampage.txt) and a mission of the city played to its
# result by the built-in brawler (rampage_city.txt). Each environment's script
# (tools/shots/*.txt) walks in from the start screen by button presses; the built-in hunter
# aims and wins. Builds nothing: give the built game, or it takes build-tests/src/app/wildshot.
#   bash tools/shots.sh OUTDIR [WILDSHOT]
# writes OUTDIR/1280x720/forest-a-open.png ... OUTDIR/2340x1080/desert-c-success.png and each
# run's output beside them (forest.log ...). The ten runs go side by side; exit 1 if any failed.
set -uo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash tools/shots.sh OUTDIR [path/to/wildshot]" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
out="$1"
game="${2:-$here/../build-tests/src/app/wildshot}"
if [ ! -x "$game" ]; then
  echo "shots: no built game at $game (build it first, or pass its path)" >&2
  exit 2
fi
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
saves="$(mktemp -d)"
trap 'rm -rf "$saves"' EXIT
pids=()
names=()
for size in 1280x720 2340x1080; do
  mkdir -p "$out/$size"
  for env in forest snow desert rampage rampage_city; do
    # The script names its PNGs; they land in the size's folder. Fresh saves for every run.
    (cd "$out/$size" && "$game" --script "$here/shots/$env.txt" --size "$size" --save-dir "$saves/$size-$env" \
      > "$env.log" 2>&1) &
    pids+=($!)
    names+=("$size/$env")
  done
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "shots: ${names[$i]} failed; see $out/${names[$i]}.log" >&2
    failed=1
  fi
done
ls "$out"/*/*.png
exit $failed
