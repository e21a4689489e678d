#!/usr/bin/env bash
# `make fuzz SECONDS=N`: builds the libFuzzer targets with clang (ASan + UBSan) into build-fuzz/ and
# runs each for N seconds, all at once, niced. The corpus grows in build-fuzz/corpus/<target>,
# seeded from data/, the test scripts and tests/fuzz/<target>/. A finding is written straight into
# tests/fuzz/<target>/, where the regression test replays it: fix the fault, keep the file.
# FUZZ_TARGETS="PrefFile Cipher" runs only those, for a machine with fewer cores than targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-$(nproc)}
build=${FUZZ_BUILD:-build-fuzz}
read -r -a inputs <<<"${FUZZ_TARGETS:-PrefFile Cipher DataAsset Script CommandLine}"

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DLANESPLIT_FUZZ=ON -DLANESPLIT_WERROR=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${inputs[@]/#/fuzz_}"

seed() {  # target file [prefix byte]
  local dir="$build/corpus/$1" name
  mkdir -p "$dir"
  name=$(basename "$2")
  if [ -n "${3:-}" ]; then { printf "\\x$3"; cat "$2"; } >"$dir/seed-$3-$name"; else cp "$2" "$dir/seed-$name"; fi
}
for f in tests/e2e/*.script; do seed Script "$f"; done
# The first byte picks the loader, in the order of FuzzInputs.cpp. The custom configuration ships
# inside the ads asset; its seed is cut out of it.
python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))["customConfigsAndroid"], indent=1))' \
  "data/resources/Configs SO.json" >"$build/custom_config.json"
i=0
for f in data/ui/hud.json data/_Bikes/Ingame/sport_600.json data/bikes/catalogue.json data/weather/Highway.json \
         data/traffic/templates.json "$(ls data/traffic/vehicles/*.json | head -1)" data/traffic/segments.json \
         "$build/custom_config.json" data/scenes/ride.json data/resources/TweenPresets.json \
         data/localization/English.json data/localization/locales.json; do
  seed DataAsset "$f" "$(printf '%02x' $i)"
  i=$((i + 1))
done
python3 - "$build/corpus" <<'PY'
import os, sys
corpus = sys.argv[1]
seeds = {
    "PrefFile": b'{\n  "version": 1,\n  "entries": [\n    {"key":"Cash","int":1500},\n    {"key":"Sensitivity","float":0.75},\n'
                b'    {"key_hex":"ff00","string_hex":"c328"},\n    {"key":"Inf","float":"-Infinity"}\n  ]\n}\n',
    "Cipher": b"Qw3rTy_uIoP1aSdFgH",
    "CommandLine": b"\0".join([b"--headless", b"--ride", b"Career", b"--mission", b"5", b"--seconds", b"90",
                               b"--seed", b"1", b"--autopilot", b"--scene", b"map3Night", b"--location", b"City"]),
}
for target, data in seeds.items():
    os.makedirs(os.path.join(corpus, target), exist_ok=True)
    with open(os.path.join(corpus, target, "seed"), "wb") as f:
        f.write(data)
PY

logs="$build/logs"
mkdir -p "$logs"
pids=()
for input in "${inputs[@]}"; do
  mkdir -p "tests/fuzz/$input"
  nice -n 10 "$build/fuzz_$input" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="tests/fuzz/$input/finding-" "$build/corpus/$input" "tests/fuzz/$input" \
    >"$logs/$input.log" 2>&1 &
  pids+=($!)
done
failed=0
for n in "${!inputs[@]}"; do
  input=${inputs[$n]}
  if wait "${pids[$n]}"; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$input.log" | grep -o '[0-9]*$' || true)
    reach=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[0-9a-zA-Z]*' "$logs/$input.log" | tail -1 || true)
    echo "fuzz $input: $runs runs in ${seconds}s ($reach), no finding"
  else
    failed=1
    echo "fuzz $input: FINDING, see $logs/$input.log and tests/fuzz/$input/finding-*"
  fi
done
exit $failed
