#!/usr/bin/env bash
# Installs what is missing, builds the game in build/ and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWILDSHOT_TESTS=OFF -DWILDSHOT_BENCH=OFF
cmake --build build -j"$(nproc)" --target wildshot
exec ./build/src/app/wildshot "$@"
