#!/usr/bin/env python3
"""Checks the bundled manual in src/content/manual, a folder per language
(en/, es/, ...): every page is well formed, self-contained (no scripts, no
outside resources, relative links only), every link and anchor resolves (in
the page's own language, or in English, which the program falls back on),
every target of help-map.tsv exists in English, and no page carries a
placeholder word.

Usage: python3 scripts/check-manual.py   (exit status 1 when a check fails)
"""
import csv
import os
import re
import sys
from html.parser import HTMLParser

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "content", "manual")
ENGLISH = "en"
VOID = {"meta", "link", "br", "hr", "img", "col", "input", "wbr"}
# Elements a parser closes implicitly; everything else must be closed.
OPTIONAL_END = {"p", "li", "td", "th", "tr"}
BRITISH = re.compile(r"\b(colour|behaviour|organis|centre|fulfil(?!l)|realis|favour|honour|analys|recognis|licence)",
                     re.IGNORECASE)
# The placeholder words the program once carried in place of its names. The
# path a maker's site is asked for (documented on the About page) is real.
PLACEHOLDER = re.compile(r"\b(doduruzo|ridozovivo|rareredevi|ziv|zenthar)\b", re.IGNORECASE)
MAKER_PATH = "/velor-free-doduruzo-ridozovivo/"


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids, self.links, self.problems, self.stack = [], [], [], []
        self.has_css = self.has_title = self.has_charset = False
        self.text = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "script" or any(k.startswith("on") for k in a):
            self.problems.append("script or event handler")
        if "id" in a:
            self.ids.append(a["id"])
        if tag == "a" and "name" in a:
            self.ids.append(a["name"])
        for key in ("href", "src"):
            if key in a:
                if tag == "link" and a.get("rel") == "stylesheet":
                    self.has_css = a[key] == "manual.css" and a.get("type") == "text/css"
                self.links.append(a[key])
        if tag == "meta" and a.get("charset", "").lower() == "utf-8":
            self.has_charset = True
        if tag == "title":
            self.has_title = True
        if tag not in VOID:
            self.stack.append((tag, self.getpos()[0]))

    def handle_endtag(self, tag):
        while self.stack and self.stack[-1][0] != tag and self.stack[-1][0] in OPTIONAL_END:
            self.stack.pop()
        if not self.stack or self.stack[-1][0] != tag:
            self.problems.append(f"unexpected </{tag}> on line {self.getpos()[0]}")
            return
        self.stack.pop()

    def handle_data(self, data):
        self.text.append(data)


def read_pages(language):
    """The pages of one language's folder, and the problems of each alone."""
    folder = os.path.join(ROOT, language)
    problems = []
    pages = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".html"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            source = f.read()
        page = Page()
        page.feed(source)
        page.close()
        pages[name] = page
        name = f"{language}/{name}"
        if not source.startswith("<!DOCTYPE html>"):
            problems.append(f"{name}: no <!DOCTYPE html>")
        if not (page.has_css and page.has_title and page.has_charset):
            problems.append(f"{name}: needs a UTF-8 charset, a title and manual.css as text/css")
        left = [t for t, _ in page.stack if t not in OPTIONAL_END]
        if left:
            problems.append(f"{name}: unclosed {left}")
        problems += [f"{name}: {p}" for p in page.problems]
        duplicates = {i for i in page.ids if page.ids.count(i) > 1}
        if duplicates:
            problems.append(f"{name}: duplicate ids {sorted(duplicates)}")
        if language == ENGLISH:
            for match in BRITISH.finditer("".join(page.text)):
                problems.append(f"{name}: British spelling '{match.group(0)}'")
        for match in PLACEHOLDER.finditer("".join(page.text).replace(MAKER_PATH, "/")):
            problems.append(f"{name}: placeholder word '{match.group(0)}'")
    return pages, problems


def main():
    problems = []
    languages = sorted(d for d in os.listdir(ROOT) if os.path.isdir(os.path.join(ROOT, d)))
    if ENGLISH not in languages:
        print(f"{ROOT}: no {ENGLISH}/ folder")
        return 1
    by_language = {}
    for language in languages:
        by_language[language], found = read_pages(language)
        problems += found

    def resolve(language, origin, target):
        """A link of a page in language: to a file of that language's folder,
        or of English's, as the program falls back on."""
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.IGNORECASE) or target.startswith("/"):
            return f"{origin}: not a relative link: {target}"
        path, _, anchor = target.partition("#")
        path = path or origin.split("/")[-1]
        for folder in dict.fromkeys([language, ENGLISH]):
            pages = by_language[folder]
            if path in pages or os.path.exists(os.path.join(ROOT, folder, path)):
                if anchor and (path not in pages or anchor not in pages[path].ids):
                    return f"{origin}: missing anchor {target}"
                return None
        return f"{origin}: missing file {path}"

    for language, pages in by_language.items():
        for name, page in pages.items():
            for link in page.links:
                problem = resolve(language, f"{language}/{name}", link)
                if problem:
                    problems.append(problem)

    with open(os.path.join(ROOT, "help-map.tsv"), encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    if not rows:
        problems.append("help-map.tsv: no rows")
    for row in rows:
        problem = resolve(ENGLISH, "help-map.tsv", row["manual_target"])
        if problem:
            problems.append(problem)

    for problem in problems:
        print(problem)
    count = sum(len(pages) for pages in by_language.values())
    print(f"{count} pages in {len(by_language)} language(s), {len(rows)} help-map rows, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
