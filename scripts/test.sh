#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test: the full build's tests
# (GUI tests on Qt's offscreen platform), the core's tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing run.
# Each phase's elapsed time is printed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

durees=()
debut=$SECONDS
# Notes how long the phase that just ended took.
fin_de() {
  durees+=("$(printf '%-44s %4d s' "$1" $((SECONDS - debut)))")
  debut=$SECONDS
}
bilan() {
  echo "== Durées =="
  printf '%s\n' "${durees[@]}"
}
trap bilan EXIT

scripts/setup.sh
fin_de "paquets"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Construction et tests =="
scripts/build.sh
fin_de "construction complète (build/)"
ctest --test-dir build --output-on-failure -j "$jobs"
fin_de "tests (build/)"

echo "== Tests du noyau sous ASan et UBSan, fuzzing =="
# One clang build serves both: the core's tests run instrumented, and the
# fuzz targets link the same instrumented libraries.
CXX=clang++ CC=clang cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCORE_ONLY=ON -DSANITIZE=ON -DFUZZ=ON >/dev/null
cmake --build build-asan
fin_de "construction du noyau instrumenté (build-asan/)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
fin_de "tests sous ASan et UBSan"
fuzz/run.sh build-asan/bin "${FUZZ_SECONDS:-30}" "$jobs"
fin_de "fuzzing"
