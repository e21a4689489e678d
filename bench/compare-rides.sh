#!/usr/bin/env bash
# Rides the same seeded headless runs with two builds and shows any summary that differs.
# A change meant only for speed must print nothing but the closing count.
#   bench/compare-rides.sh OLD_LANESPLIT NEW_LANESPLIT
set -euo pipefail
old=$1
new=$2
rides=()
for seed in 1 7 42; do
    for mode in Endless TimeTrial Relax; do
        rides+=("--ride $mode --seconds 150 --seed $seed --autopilot")
    done
    rides+=("--ride Career --mission $((seed % 78)) --seconds 120 --seed $seed --autopilot")
    rides+=("--ride Endless --seconds 60 --seed $seed")
done
for place in Highway Desert City Winter; do
    for scene in map1Day map2Day map3Night; do
        rides+=("--ride Endless --seconds 200 --seed 3 --autopilot --scene $scene --location $place")
    done
done
rides+=("--ride Career --mission 40 --seconds 200 --seed 5 --autopilot")
rides+=("--ride Career --mission 77 --seconds 200 --seed 9 --autopilot --scene map3Night")

differ=0
for args in "${rides[@]}"; do
    # shellcheck disable=SC2086
    a=$("$old" --headless $args 2>/dev/null)
    # shellcheck disable=SC2086
    b=$("$new" --headless $args 2>/dev/null)
    if [[ "$a" != "$b" ]]; then
        differ=$((differ + 1))
        printf 'differs: %s\n  old %s\n  new %s\n' "$args" "$a" "$b"
    fi
done
echo "$(( ${#rides[@]} - differ )) rides alike, $differ differ"
[[ $differ -eq 0 ]]
