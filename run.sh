#!/usr/bin/env bash
# Builds the programs when needed and runs the main job: for now, formulatool describing a
# formula (the one given, or an example).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

formula=${1:-data/examples/summa.frm}
exec build/release/bin/formulatool info --library build/release/bin/LIB/Alap.Tlb "$formula"
