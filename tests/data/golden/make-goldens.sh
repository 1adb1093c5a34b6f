#!/usr/bin/env bash
# Writes the expected outputs of velor-reading for every profile in
# profiles.tsv (and the overflow case) into this folder, and for the
# profiles TRANSLATED names, their text, HTML and JSON in each language it gives
# (NAME.LANGUAGE.text, .html and .json). Run it only when an
# output is meant to change, and review the difference.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
reading=${1:?usage: make-goldens.sh path/to/velor-reading}
export QT_QPA_PLATFORM=offscreen
python3 - "$here" "$reading" <<'PY'
import subprocess, sys, pathlib
here, reading = pathlib.Path(sys.argv[1]), sys.argv[2]
TRANSLATED = {"munoz": ["es"]}  # as tst_golden.cpp's Translated
for line in (here / "profiles.tsv").read_text().splitlines():
    if not line or line.startswith("#"):
        continue
    name, first, middle, last, month, day, year, today = line.split("\t")
    for fmt in ("text", "html", "json"):
        subprocess.run([reading, "--first", first, "--middle", middle, "--last", last, "--month", month,
                        "--day", day, "--year", year, "--today", today, "--format", fmt,
                        "--output", str(here / f"{name}.{fmt}")], check=True)
    for language in TRANSLATED.get(name, []):
        for fmt in ("text", "html", "json"):
            subprocess.run([reading, "--first", first, "--middle", middle, "--last", last, "--month", month,
                            "--day", day, "--year", year, "--today", today, "--format", fmt,
                            "--language", language, "--output", str(here / f"{name}.{language}.{fmt}")],
                           check=True)
run = subprocess.run([reading, "--first", "I" * 3700, "--last", "SMITH", "--month", "May", "--day", "5",
                      "--year", "1950", "--today", "2026-01-01"], capture_output=True)
(here / "overflow.stderr").write_bytes(run.stderr)
(here / "overflow.status").write_text(f"{run.returncode}\n")
assert run.stdout == b"", "the overflow case wrote a reading"
PY
