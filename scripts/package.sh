#!/usr/bin/env bash
# Builds the Debian package velor_<version>_<arch>.deb from the build in
# ./build (scripts/build.sh makes it) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || scripts/build.sh
cmake --build build -j"$(nproc)" >/dev/null
out=build/package
rm -rf "$out"
mkdir -p "$out"
if ! (cd "$out" && cpack -G DEB --config ../CPackConfig.cmake >cpack.log 2>&1); then
  cat "$out/cpack.log" >&2
  exit 1
fi
ls "$out"/velor_*.deb
