#!/usr/bin/env python3
"""The program's translation catalogues, translations/velor_<language>.ts.

  translations.py update [--add LANGUAGE] [--lupdate PATH]
      Brings every catalogue up to date with the sources (lupdate over src/),
      making translations/velor_en.ts when there is none, and
      translations/velor_LANGUAGE.ts for a new language (es, pt_BR).
  translations.py check [--lupdate PATH]
      Fails when a catalogue is out of date with the sources (lupdate run into
      a temporary copy would change it), or when a plural of the English
      catalogue lacks its English forms. Line numbers are not kept in the
      catalogues, so a line that moves changes nothing.
  translations.py pseudo SOURCE.ts OUTPUT.ts
      Writes a pseudo-translation of SOURCE.ts: every text wrapped in
      guillemets, so that a word the program shows without translating it
      stands out. Placeholders, accelerators and HTML tags stay intact.

The build runs the first as the target update_translations and the second as
the test check_translations.
"""
import argparse
import filecmp
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CATALOGUES = os.path.join(ROOT, "translations")
ENGLISH = os.path.join(CATALOGUES, "velor_en.ts")
LUPDATE = "/usr/lib/qt6/bin/lupdate"
UPDATE_COMMAND = "cmake --build build --target update_translations"


def lupdate_command(lupdate, catalogues):
    # C++ sources only (src/web/pages holds a script lupdate would read as
    # one); no locations, so that the catalogues change only with the words.
    return [lupdate, "-extensions", "cpp,h", "-I", os.path.join(ROOT, "src"), "-locations", "none",
            "-no-obsolete", "-no-ui-lines", "-source-language", "en", "-silent",
            os.path.join(ROOT, "src"), "-ts"] + catalogues


def run_lupdate(lupdate, catalogues):
    result = subprocess.run(lupdate_command(lupdate, catalogues), capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit(f"lupdate failed (exit status {result.returncode})")
    # lupdate's complaints about the sources (a tr() it cannot read) are
    # worth the developer's eye, and not silenced by -silent.
    sys.stderr.write(result.stderr)


def catalogues():
    return sorted(glob.glob(os.path.join(CATALOGUES, "velor_*.ts")))


def create(lupdate, language):
    path = os.path.join(CATALOGUES, f"velor_{language}.ts")
    if not os.path.exists(path):
        subprocess.run([lupdate, "-target-language", language, "-source-language", "en", "-silent",
                        os.devnull, "-ts", path], check=True, capture_output=True)


def update(lupdate, add=None):
    os.makedirs(CATALOGUES, exist_ok=True)
    create(lupdate, "en")
    if add:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", add):
            sys.exit(f"{add}: a language is named like es or pt_BR")
        create(lupdate, add)
    run_lupdate(lupdate, catalogues())
    missing = english_plurals_missing(ENGLISH)
    if missing:
        print(f"{os.path.relpath(ENGLISH, ROOT)}: give these plurals their English forms "
              "(singular, then plural; Qt Linguist or a text editor):", file=sys.stderr)
        for context, source in missing:
            print(f"  {context}: {source}", file=sys.stderr)


def english_plurals_missing(path):
    """The plural messages of the English catalogue whose forms are empty:
    English is the sources' language, but "%n terms" needs "%n term" for 1."""
    missing = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            if message.get("numerus") != "yes":
                continue
            forms = [form.text or "" for form in message.iter("numerusform")]
            if len(forms) < 2 or not all(f.strip() for f in forms):
                missing.append((name, message.findtext("source")))
    return missing


def unfinished(path):
    """The messages of a language's catalogue that have no finished
    translation: marked unfinished, or empty (a plural, in any of its
    forms)."""
    missing = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                missing.append((name, message.findtext("source")))
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if (forms and not all(f.strip() for f in forms)) or (not forms and not (translation.text or "").strip()):
                missing.append((name, message.findtext("source")))
    return missing


def check(lupdate):
    problems = []
    found = catalogues()
    if ENGLISH not in found:
        problems.append(f"{os.path.relpath(ENGLISH, ROOT)} is missing")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in found:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        if copies:
            run_lupdate(lupdate, copies)
        for path, copy in zip(found, copies):
            if not filecmp.cmp(path, copy, shallow=False):
                problems.append(f"{os.path.relpath(path, ROOT)} is out of date with the sources")
    for path in found:
        if path == ENGLISH:
            continue
        for context, source in unfinished(path):
            problems.append(f"{os.path.relpath(path, ROOT)}: \"{source}\" ({context}) is not translated")
    if ENGLISH in found:
        for context, source in english_plurals_missing(ENGLISH):
            problems.append(f"{os.path.relpath(ENGLISH, ROOT)}: the plural \"{source}\" ({context}) "
                            "has no English forms")
    if problems:
        for problem in problems:
            print(problem, file=sys.stderr)
        print(f"Run: {UPDATE_COMMAND}   (or python3 scripts/translations.py update), fill in any English "
              "plural forms it names, translate what another language lacks (Spanish: add rows to "
              "translations/es/messages.tsv, then python3 scripts/fill_translations.py --strict), and commit "
              "the catalogues.", file=sys.stderr)
        return 1
    print(f"{len(found)} catalogue(s) up to date with the sources")
    return 0


# A tag of rich text.
TAG = re.compile(r"<[A-Za-z/!][^>]*>")


def wrap(text):
    """The text in guillemets, with its leading and trailing white space
    outside them. Rich text keeps its tags: each run of text between them is
    wrapped instead."""
    if not text:
        return text
    if TAG.search(text):
        parts = TAG.split(text)
        tags = TAG.findall(text)
        out = [wrap_run(parts[0])]
        for tag, part in zip(tags, parts[1:]):
            out.append(tag)
            out.append(wrap_run(part))
        return "".join(out)
    return wrap_run(text)


def wrap_run(run):
    core = run.strip()
    if not core:
        return run
    start = run.index(core[0])
    end = start + len(core)
    return run[:start] + "\u00ab" + core + "\u00bb" + run[end:]


def pseudo(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            forms = list(translation.iter("numerusform")) or [ET.SubElement(translation, "numerusform")
                                                              for _ in range(2)]
            for form in forms:
                form.text = wrap(form.text if form.text and form.text.strip() else text)
        else:
            translation.text = wrap(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    for name in ("update", "check"):
        command = sub.add_parser(name)
        command.add_argument("--lupdate", default=LUPDATE)
    sub.choices["update"].add_argument("--add", metavar="LANGUAGE", help="make the catalogue of a new language")
    command = sub.add_parser("pseudo")
    command.add_argument("source")
    command.add_argument("output")
    args = parser.parse_args()
    if args.command in ("update", "check") and not os.access(args.lupdate, os.X_OK):
        sys.exit(f"{args.lupdate} is missing: install qt6-l10n-tools (scripts/setup.sh does)")
    if args.command == "update":
        update(args.lupdate, args.add)
        return 0
    if args.command == "check":
        return check(args.lupdate)
    pseudo(args.source, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
