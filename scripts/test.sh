#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build, and run
# every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Every C++ file in the project's format (.clang-format, clang-format 14).
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not in the project's format (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi

# The tests are built strictly: a compiler warning is an error.
scripts/build.sh -DVELOR_WERROR=ON

# Qt keeps caches under HOME and XDG_RUNTIME_DIR: give the tests their own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"

cd build
ctest --output-on-failure -j2

# Smoke start of the real program, headless: it must come up and stay up.
set +e
timeout 5 bin/velor >/dev/null 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "velor did not stay up (exit status $status)" >&2
  exit 1
fi
echo "velor started headless"

# The installed program and the Debian package (see scripts/check_install.sh).
cd ..
scripts/check_install.sh
