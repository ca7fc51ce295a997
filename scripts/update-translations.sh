#!/usr/bin/env bash
# Refreshes the Chinese translation source res/zh/program_zh.ts from the program's sources.
#
# lupdate (Debian's Qt 6 tools) collects every tr(), QCoreApplication::translate() and
# QT_TRANSLATE_NOOP() text of src/ into the .ts: new texts arrive untranslated, texts that are still
# in the sources keep their translations, texts that left the sources are dropped. No source line
# numbers are written, so the file changes only where the texts change. Translate the new entries
# (Qt Linguist, `linguist res/zh/program_zh.ts`, or by hand), then build: the build compiles the .ts
# into the .qm that program-zh carries. The same refresh is the CMake target `update_translations`.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target update_translations
# What is left to translate.
unfinished=$(grep -c 'type="unfinished"' res/zh/program_zh.ts || true)
echo "res/zh/program_zh.ts: ${unfinished} text(s) without a translation"
