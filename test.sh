#!/usr/bin/env bash
# Builds everything and runs every test: the release build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target over its committed seeds.
# The fuzz runs are the same on every run: a fixed seed and number of runs over a fresh copy of
# the seeds. FUZZ_SECONDS=600 ./test.sh fuzzes each target that long at random instead, keeping
# what it finds in build/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-}
fuzz_runs=15000
export QT_QPA_PLATFORM=offscreen
# Three builds of the same sources: a compiler cache lets a rebuild take only what changed.
cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${cache[@]}" >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build and tests"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFORMULA_SANITIZE=ON -DFORMULA_BENCH=OFF "${cache[@]}" >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzz targets, ${fuzz_seconds:+${fuzz_seconds}s each at random}${fuzz_seconds:-$fuzz_runs runs each}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMULA_FUZZ=ON "${cache[@]}" >/dev/null
cmake --build build/fuzz -j "$jobs"
for target in build/fuzz/bin/fuzz_*; do
    name=$(basename "$target")
    if [ -n "$fuzz_seconds" ]; then
        corpus="build/fuzz/corpus/$name"
        mode=(-max_total_time="$fuzz_seconds")
    else
        corpus="build/fuzz/seeds/$name"
        rm -rf "$corpus"
        mode=(-seed=1 -runs="$fuzz_runs")
    fi
    mkdir -p "$corpus"
    cp -n fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    echo "-- $name"
    "$target" "${mode[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="build/fuzz/$name-" "$corpus" 2>"build/fuzz/$name.log" \
        || { tail -n 40 "build/fuzz/$name.log"; echo "fuzz target $name found a fault"; exit 1; }
done

echo "== all tests passed"
