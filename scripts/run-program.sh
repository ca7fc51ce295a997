#!/usr/bin/env bash
# Installs what is needed, builds and starts the program (program-zh with --zh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
exe=program
[ "${1:-}" = "--zh" ] && exe=program-zh
exec "$build/bin/$exe"
