#!/usr/bin/env bash
# Installs what is needed, builds and starts the program (program-zh with --zh) in its own folder,
# where it keeps its settings and files. On the first run that folder gets a starter Program.ini.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
exe=program
[ "${1:-}" = "--zh" ] && exe=program-zh
# The About box reads Program.ini in the working folder: the program's folder is that folder.
cd "$build/bin"
if [ ! -e Program.ini ]; then
  printf '[Setup]\nModel=PX-2000\nCOM=/dev/ttyUSB0\n\n[About]\nVersion=Radio programmer 1.0\nCopyright=Copyright (C) 2026\nCompany=Halvern\n' > Program.ini
  echo "Wrote a starter $PWD/Program.ini; edit it while the program is closed." >&2
fi
exec "./$exe"
