#!/usr/bin/env bash
# Seeded autopilot rides of the headless app (the sanitized one in `make check`): every mode in
# every riding scene and place, and every career mission to its end. A ride fails on a non-zero
# exit, a sanitizer report or a missing summary line.
set -euo pipefail
app=${1:?usage: check_rides.sh APP [JOBS]}
jobs=${2:-$(nproc)}
missions=78
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

{
  seed=1
  for mode in Endless TimeTrial Relax Career; do
    for scene in map1Day map2Day map3Night; do
      for place in Highway Desert City Winter; do
        echo "--ride $mode --scene $scene --location $place --seconds 90 --seed $seed"
        seed=$((seed + 1))
      done
    done
  done
  for ((m = 0; m < missions; m++)); do
    echo "--ride Career --mission $m --seconds 200 --seed $((1000 + m))"
  done
} >"$logs/rides"

ride() {  # logs args...
  local logs=$1 name
  shift
  name=$(echo "$*" | tr -c 'A-Za-z0-9\n' _)
  if "$APP" --headless --autopilot "$@" >"$logs/$name.out" 2>"$logs/$name.err" &&
     grep -q '^{"mode"' "$logs/$name.out"; then
    rm -f "$logs/$name.out" "$logs/$name.err"
  else
    echo "ride failed: $*"
    tail -n 40 "$logs/$name.err"
    return 1
  fi
}
export -f ride
export APP=$app

count=$(wc -l <"$logs/rides")
if xargs -P "$jobs" -L 1 bash -c 'ride "$@"' _ "$logs" <"$logs/rides"; then
  echo "rides: $count passed, 0 failed"
else
  echo "rides: $(ls "$logs" | grep -c '\.err$') of $count failed"
  exit 1
fi
