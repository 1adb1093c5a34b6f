#!/usr/bin/env bash
# Installs the Debian 12 packages Velor needs to build, run, test and
# package.
# As root it uses apt-get directly; otherwise sudo; without sudo it prints the
# exact command and stops.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-webengine-dev
          libqt6sql6-sqlite libqt6svg6 fonts-dejavu-core xvfb xauth python3 binutils
          clang-format desktop-file-utils appstream lintian dpkg-dev file man-db
          qt6-svg-dev poppler-utils libicu-dev libsqlite3-dev
          # Translations: lupdate and lrelease, and their CMake functions.
          qt6-l10n-tools qt6-tools-dev
          # Qt's own words (its dialogs' buttons) in the other languages.
          qt6-translations-l10n
          # The dictionary benchmark's floor.
          sqlite3
          # The screen-reader check: the accessibility bus and a client of it.
          python3-pyatspi at-spi2-core dbus-x11
          # Trying the windows by hand under Xvfb: a window manager and keys.
          openbox xdotool)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
else
  echo "Velor needs these packages. Run as root:" >&2
  echo "  apt-get update && ${cmd[*]}" >&2
  exit 1
fi
