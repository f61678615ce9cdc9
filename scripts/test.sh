#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test: the full build's tests
# (GUI tests on Qt's offscreen platform), the core's tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Construction et tests =="
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Tests du noyau sous ASan et UBSan =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORE_ONLY=ON -DSANITIZE=ON >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzzing =="
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCORE_ONLY=ON -DFUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_all
fuzz/run.sh build-fuzz/bin "${FUZZ_SECONDS:-30}"
