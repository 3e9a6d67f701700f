#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch in build-tests/ and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
rm -rf build-tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-tests -j"$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --test-dir build-tests --output-on-failure -j"$(nproc)" --timeout 600
