#!/usr/bin/env python3
"""Fills a language's catalogue, translations/velor_<language>.ts, from the
table of its translations, translations/<language>/messages.tsv.

  fill_translations.py [--language es] [--strict]

The catalogue is made from translations/velor_en.ts, message for message and
in its order (so that lupdate keeps it as it is), with language="<language>"
and every message whose context, source and comment the table holds given
its translation. A message the table lacks stays unfinished and is listed,
and with --strict makes the exit status 1. Rows of the table that no message
uses are counted (listed with --unused): they may be the words of work not
merged yet, kept so that its messages are filled in once it is.

Run it after translations.py update has brought velor_en.ts up to date with
the sources (after a merge that adds words, for instance), having added the
new messages' translations to the table.

The table is UTF-8 text, one message a line, its columns separated by tabs:

  context  source  comment  translation  plural

comment is the message's disambiguation (<comment>), mostly empty; plural
is filled only for a message with plural forms (numerus="yes"): translation
is then the form for one, plural the form for the others. In every column,
\\n is a line break, \\r a carriage return, \\t a tab and \\\\ a backslash.
Lines that begin with # are notes.
"""
import argparse
import html
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CATALOGUES = os.path.join(ROOT, "translations")
ENGLISH = os.path.join(CATALOGUES, "velor_en.ts")

CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>.*?</context>", re.S)
MESSAGE = re.compile(r"(<message( numerus=\"yes\")?>)(.*?)(</message>)", re.S)
TRANSLATION = re.compile(r"<translation[^>]*?(?:/>|>.*?</translation>)", re.S)


def unescape_xml(text):
    """The text of a catalogue's element, as the program sees it."""
    text = re.sub(r'<byte value="x([0-9a-fA-F]+)"/>', lambda m: chr(int(m.group(1), 16)), text)
    return html.unescape(text)


def escape_xml(text):
    """The text as lupdate writes it into a catalogue."""
    text = (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))
    # Control characters as lupdate's <byte/>, other spaces (a no-break
    # space) as numeric entities.
    return "".join(f'<byte value="x{ord(c):x}"/>' if ord(c) < 0x20 and c not in "\n\t"
                   else f"&#x{ord(c):x};" if ord(c) > 0x7f and c.isspace() else c for c in text)


def unescape_cell(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), text)


def escape_cell(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 5:
                sys.exit(f"{path}:{number}: {len(cells)} columns where there are five")
            context, source, comment, translation, plural = (unescape_cell(c) for c in cells)
            key = (context, source, comment)
            if key in table:
                sys.exit(f"{path}:{number}: the message is in the table twice")
            table[key] = (translation, plural)
    return table


def messages(text):
    """Every message of a catalogue: its context, source, comment, whether it
    has plural forms, and where it is in the text."""
    for context in CONTEXT.finditer(text):
        name = unescape_xml(context.group(1))
        for message in MESSAGE.finditer(text, context.start(), context.end()):
            body = message.group(3)
            source = unescape_xml(re.search(r"<source>(.*?)</source>", body, re.S).group(1))
            comment = re.search(r"<comment>(.*?)</comment>", body, re.S)
            yield (name, source, unescape_xml(comment.group(1)) if comment else "",
                   bool(message.group(2)), message)


def translated(body, numerus, translation, plural):
    if numerus:
        indent = re.search(r"\n( *)<translation", body).group(1)
        forms = "".join(f"\n{indent}    <numerusform>{escape_xml(form)}</numerusform>"
                        for form in (translation, plural))
        element = f"<translation>{forms}\n{indent}</translation>"
    else:
        element = f"<translation>{escape_xml(translation)}</translation>"
    return TRANSLATION.sub(lambda _: element, body, count=1)


def unfinished(body, numerus):
    if numerus:
        indent = re.search(r"\n( *)<translation", body).group(1)
        forms = "".join(f"\n{indent}    <numerusform></numerusform>" for _ in range(2))
        element = f"<translation type=\"unfinished\">{forms}\n{indent}</translation>"
    else:
        element = "<translation type=\"unfinished\"></translation>"
    return TRANSLATION.sub(lambda _: element, body, count=1)


def fill(language, strict, list_unused):
    table_path = os.path.join(CATALOGUES, language, "messages.tsv")
    output = os.path.join(CATALOGUES, f"velor_{language}.ts")
    table = read_table(table_path)
    text = open(ENGLISH, encoding="utf-8").read()
    text = re.sub(r'(<TS [^>]*?)language="[^"]*"', rf'\1language="{language}"', text, count=1)
    missing = []
    used = set()
    pieces = []
    last = 0
    for context, source, comment, numerus, match in messages(text):
        key = (context, source, comment)
        body = match.group(3)
        entry = table.get(key)
        if entry is None or not entry[0] or (numerus and not entry[1]) or (not numerus and entry[1]):
            missing.append(key)
            body = unfinished(body, numerus)
        else:
            used.add(key)
            body = translated(body, numerus, *entry)
        pieces.append(text[last:match.start(3)])
        pieces.append(body)
        last = match.end(3)
    pieces.append(text[last:])
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(pieces))
    unused = [key for key in table if key not in used]
    for context, source, _ in missing:
        print(f"not translated: {context}: {escape_cell(source)}", file=sys.stderr)
    if list_unused:
        for context, source, _ in unused:
            print(f"unused: {context}: {escape_cell(source)}", file=sys.stderr)
    print(f"{os.path.relpath(output, ROOT)}: {len(used)} messages translated, {len(missing)} not; "
          f"{len(unused)} rows of the table unused")
    return 1 if strict and missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--language", default="es")
    parser.add_argument("--strict", action="store_true",
                        help="fail when a message is not translated")
    parser.add_argument("--unused", action="store_true", help="list the rows of the table no message uses")
    args = parser.parse_args()
    if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", args.language) or args.language == "en":
        sys.exit(f"{args.language}: a language other than English is named like es or pt_BR")
    return fill(args.language, args.strict, args.unused)


if __name__ == "__main__":
    sys.exit(main())
