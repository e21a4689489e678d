#!/usr/bin/env bash
# `make check`: the test suite and a seeded headless ride of every mode and career mission under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the threaded tests under ThreadSanitizer.
# Any finding fails the run. Builds go to build-asan/ and build-tsan/ (lean: -O1, line tables,
# only the targets run here).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
asan=${ASAN_BUILD:-build-asan}
tsan=${TSAN_BUILD:-build-tsan}
# The tests that start threads of their own: every test whose name says "Thread".
threaded=${THREADED_TESTS:-Thread}
# Tests that open a real GL context (names saying "Offscreen" or "Window"): the GL driver leaks at
# exit from a library it has already unloaded, which LeakSanitizer can neither name nor suppress, so
# these run with leak detection off and every other check on.
gl=${GL_TESTS:-Offscreen|Window}

sanitized_build() {  # dir sanitizers targets...
  local dir=$1 sanitizers=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DLANESPLIT_SANITIZE="$sanitizers" >/dev/null
  cmake --build "$dir" -j "$jobs" --target "$@"
}

step() { printf '\n== check: %s (%ds so far)\n' "$1" "$SECONDS"; }

step "waits built inside co_await"
bash scripts/check_coawait.sh

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

step "ASan + UBSan build"
sanitized_build "$asan" address,undefined lanesplit lanesplit_tests
step "ASan + UBSan tests"
(cd "$asan" && ctest --output-on-failure -j "$jobs" --no-tests=error -E "$gl")
(cd "$asan" && ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 ctest --output-on-failure -j "$jobs" -R "$gl")

step "ASan + UBSan rides"
bash scripts/check_rides.sh "$asan/lanesplit" "$jobs"

step "TSan build"
sanitized_build "$tsan" thread lanesplit_tests
step "TSan tests named *$threaded*"
(cd "$tsan" && ctest --output-on-failure -j "$jobs" --no-tests=error -R "$threaded")

step "passed"
