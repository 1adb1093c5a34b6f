#!/usr/bin/env bash
# Checks Velor as it is installed: installs the build in ./build into a
# temporary staging folder (DESTDIR, prefix /usr), runs the installed
# programs there with a fresh home folder, validates the desktop entry, the
# metadata and the manual pages, then builds the Debian package, lists it and
# runs lintian on it. scripts/test.sh runs it after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
driver=$build/tests/libvelor_install_driver.so
[ -f "$driver" ] || { echo "check_install: build the tests first ($driver is missing)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }
step() { echo "check_install: $*"; }

# 1. Install into a staging folder.
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr
for f in bin/velor bin/velor-reading bin/velor-dictionary bin/velor-people lib/velor/modules/velor-reading-pdf.so \
         share/applications/org.velor.Velor.desktop \
         share/icons/hicolor/scalable/apps/org.velor.Velor.svg \
         share/metainfo/org.velor.Velor.metainfo.xml \
         share/man/man1/velor.1.gz share/man/man1/velor-reading.1.gz share/man/man1/velor-dictionary.1.gz \
         share/man/man1/velor-people.1.gz \
         share/doc/velor/copyright share/doc/velor/changelog.gz share/doc/velor/README.md; do
  [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
done
[ ! -e "$usr/bin/numerology.dll" ] || fail "a dictionary was installed beside the program"
step "installed into a staging folder"

# 2. The installed velor-reading.
reading=$("$usr/bin/velor-reading" --first john --last smith --month July --day 14 --year 1985 --today 2026-12-07)
grep -qx "Your LifePath Number is: 8" <<<"$reading" || fail "the installed velor-reading gave no reading"
"$usr/bin/velor-reading" --version | grep -Eqx "velor-reading [0-9]+(\.[0-9]+)+" || fail "velor-reading --version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/velor-reading" --first john --last smith --month July \
  --day 14 --year 1985 --format pdf --output "$scratch/reading.pdf" || fail "the installed velor-reading made no PDF"
[ "$(head -c 5 "$scratch/reading.pdf")" = "%PDF-" ] || fail "the installed velor-reading's PDF is no PDF"
step "the installed velor-reading writes a reading, and a PDF through its module"

# 3. The installed velor, as a new user: a fresh home, the dictionary only in
#    the system data folder, driven through the first window, the dictionary
#    window and File > Update.
home=$scratch/home
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
shipped=$usr/share/velor/numerology.dll
copy=$home/.local/share/Velor/Velor/numerology.dll
count() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("select count(*) from numerology").fetchone()[0])' "$1"; }
keys() { python3 -c 'import sqlite3, sys; print("\n".join(r[0] for r in sqlite3.connect(sys.argv[1]).execute("select Key from numerology order by rowid")))' "$1"; }
update=$scratch/update.db
python3 - "$update" "$shipped" <<'PY'
import sqlite3, sys
first = sqlite3.connect(sys.argv[2]).execute("select Key from numerology order by rowid").fetchone()[0]
db = sqlite3.connect(sys.argv[1])
db.execute("create table numerology (Names text, Key text, link text)")
db.executemany("insert into numerology values ('numerology', ?, ?)",
               [(first, "https://terms.example/present"),
                ("Zz Install Check One", "https://terms.example/one"),
                ("Zz Install Check Two", "https://terms.example/two")])
db.commit()
PY
before=$(sha256sum "$shipped")
terms=$(count "$shipped")

run_velor() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_DIRS="$usr/share" \
    QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
    QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" \
    LD_PRELOAD="$(realpath "$driver")" "$@" timeout 60 "$usr/bin/velor" 2>"$scratch/velor.err"
}
log=$(run_velor env VELOR_DRIVE_UPDATE="$update") || { cat "$scratch/velor.err" >&2; echo "$log" >&2; fail "velor did not finish the update run"; }
grep -qx "dictionary: $terms terms" <<<"$log" || fail "the dictionary window did not list the $terms shipped terms: $log"
grep -qx "message: Numerology Dictionary Successfully Updated | Please restart dictionary " <<<"$log" ||
  fail "the update did not succeed: $log"
grep -qx "done" <<<"$log" || fail "the update run did not end: $log"
[ "$(sha256sum "$shipped")" = "$before" ] || fail "the update changed the installed dictionary"
[ -f "$copy" ] || fail "no copy of the dictionary in the user's folder"
[ "$(count "$copy")" -eq $((terms + 2)) ] || fail "the user's copy holds $(count "$copy") terms, not $((terms + 2))"
keys "$copy" | tail -2 | diff - <(printf 'Zz Install Check One\nZz Install Check Two\n') >/dev/null ||
  fail "the user's copy lacks the new terms"
step "velor opened the shipped dictionary and updated a copy in the user's folder"

log=$(run_velor env) || { cat "$scratch/velor.err" >&2; echo "$log" >&2; fail "velor did not finish the second run"; }
grep -qx "dictionary: $((terms + 2)) terms" <<<"$log" || fail "the second start did not read the user's copy: $log"
step "the next start reads the user's copy"

listed=$(env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_DIRS="$usr/share" \
  "$usr/bin/velor-dictionary" list | wc -l)
[ "$listed" -eq $((terms + 2)) ] || fail "the installed velor-dictionary listed $listed terms, not $((terms + 2))"
env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_DIRS="$usr/share" \
  "$usr/bin/velor-dictionary" show "Zz Install Check One" | grep -qx "Read more on the web: https://terms.example/one" ||
  fail "the installed velor-dictionary does not show a term of the user's copy"
step "the installed velor-dictionary reads the same dictionary"

people() {
  env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$usr/bin/velor-people" "$@"
}
printf 'id,first,last,month,day,year,tags\nc-1,Mary,Smith,July,3,1962,client\nc-2,John,Doe,7,14,1985,\n' >"$scratch/clients.csv"
people import "$scratch/clients.csv" 2>/dev/null || fail "the installed velor-people did not import a client list"
people search smi | grep -q "MARY SMITH" || fail "the installed velor-people does not find a person it imported"
list=$home/.local/share/Velor/Velor/people.db
[ "$(stat -c %a "$list")" = 600 ] || fail "the people list is not private to its owner: $(stat -c %a "$list")"
step "the installed velor-people keeps a private list in the user's folder"

# 4. The desktop entry, the metadata and the manual pages.
desktop-file-validate "$usr/share/applications/org.velor.Velor.desktop"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.velor.Velor.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "the metadata does not validate"; }
for page in velor velor-reading velor-dictionary velor-people; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page $page.1 has warnings: $warnings"
done
step "the desktop entry, the metadata and the manual pages validate"

# 5. The Debian package.
deb=$(scripts/package.sh)
dpkg-deb -c "$deb" >"$scratch/contents"
for f in ./usr/bin/velor ./usr/bin/velor-reading ./usr/bin/velor-dictionary ./usr/bin/velor-people \
         ./usr/lib/velor/modules/velor-reading-pdf.so ./usr/share/man/man1/velor-people.1.gz \
         ./usr/share/velor/numerology.dll \
         ./usr/share/applications/org.velor.Velor.desktop ./usr/share/metainfo/org.velor.Velor.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.velor.Velor.svg ./usr/share/doc/velor/copyright; do
  grep -q " $f\$" "$scratch/contents" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Depends | grep -q "libqt6sql6-sqlite" || fail "the package does not depend on the SQLite driver"
if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
  grep -v "running with root privileges" "$scratch/lintian.log" >&2
  fail "lintian reports errors or warnings on $deb"
fi
step "built $deb; lintian finds no error or warning"
