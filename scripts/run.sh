#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build, start Velor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/velor "$@"
