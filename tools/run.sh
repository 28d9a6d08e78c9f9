#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRUN_TESTS=OFF
cmake --build build-run
if [ -x build-run/shell/kestrun ]; then
  exec build-run/shell/kestrun
fi
echo "The window is not built yet."
