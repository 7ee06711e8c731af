#!/usr/bin/python3
"""The PDF files `kalmora` writes itself (--pdf, --plan, --ribs), read back with
poppler-utils: word for word the texts of the files the program wrote before
(tests/data/pdf, made through Qt's PDF writer; dates left out), the page counts
and paper, a model name's umlauts and „ “ – …, the 100 mm check bars measured
in pdftoppm's pixels, and the same bytes from the same drawing.

Usage: check_pdf_files.py KALMORA SOURCE_DIR
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

KALMORA, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
EXAMPLES = os.path.join(SOURCE, "examples")
EXPECTED = os.path.join(SOURCE, "tests", "data", "pdf")
DPI = 254  # 10 pixels per millimetre

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FEHLER:", what)


def run(*args):
    return subprocess.run([KALMORA, *args], capture_output=True, text=True, cwd=EXAMPLES)


def words(text):
    return re.sub(r"\d{1,2}\.\d{1,2}\.\d{4}", "DATUM", text).split()


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True).stdout


def info(path, key):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    m = re.search(rf"^{key}:\s*(.*)$", out, re.M)
    return m.group(1).strip() if m else None


def expected(name):
    with open(os.path.join(EXPECTED, name), encoding="utf-8") as f:
        return f.read()


def gray_page(path, page):
    """Page `page` at DPI as rows of grey values (pdftoppm's PGM)."""
    pgm = subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-f", str(page), "-l", str(page),
                          path], capture_output=True).stdout
    fields = pgm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def check_bars(path, page):
    """The check bars of a page: for each "100 mm" label, the distance between
    the outer ticks' centres, in millimetres."""
    bbox = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-bbox", path, "-"],
                          capture_output=True, text=True).stdout
    rows = gray_page(path, page)
    found = []
    pt = 72 / 25.4
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">'
                         r'100</word>', bbox):
        label_x = float(m.group(1)) / pt
        top, bottom = float(m.group(2)) / pt, float(m.group(3)) / pt
        # The bar ends 2 mm left of its label; its ticks rise 2 or 4 mm from it.
        x0 = int((label_x - 106) * 10)
        x1 = int((label_x - 1) * 10)
        best = None
        for y in range(int(top * 10), int(bottom * 10) + 1):
            line = rows[y][max(x0, 0):x1]
            runs, start = [], None
            for i, v in enumerate(line):
                if v < 128 and start is None:
                    start = i
                elif v >= 128 and start is not None:
                    runs.append((start + i - 1) / 2)
                    start = None
            if len(runs) == 11:
                best = (runs[-1] - runs[0]) / 10
                break
        found.append(best)
    return found


with tempfile.TemporaryDirectory() as tmp:
    out = lambda name: os.path.join(tmp, name)

    # ---- the results page, German and English: the words of the page as before
    for lang, fixture in (("de", "results-de.txt"), ("en", "results-en.txt")):
        path = out(f"seite-{lang}.pdf")
        r = run("--pdf", path, "segler.dam", "--lang", lang)
        check(r.returncode == 0 and r.stderr == "", f"--pdf {lang}: {r.returncode} {r.stderr}")
        check(words(pdf_text(path)) == words(expected(fixture)),
              f"Ergebnisseite {lang}: andere Wörter als zuvor:\n{pdf_text(path)}")
        check(info(path, "Pages") == "1", f"Ergebnisseite {lang}: {info(path, 'Pages')} Seiten")
        check(info(path, "Page size").startswith("595 x 842"),
              f"Ergebnisseite {lang}: {info(path, 'Page size')}")

    # ---- the building plan: the pages and words as before; a word cut by the
    # sheet's edge may be cut one letter differently
    plan = out("plan.pdf")
    r = run("--plan", plan, "segler.dam")
    check(r.returncode == 0, f"--plan: {r.returncode} {r.stderr}")
    before = expected("plan-segler-a4.txt")
    check(info(plan, "Pages") == str(before.count("\f")), f"Bauplan: {info(plan, 'Pages')} Seiten")
    got, want = collections.Counter(words(pdf_text(plan))), collections.Counter(words(before))
    differ = list((got - want).elements()) + list((want - got).elements())
    check(len(differ) <= 6 and all(any(d in w for w in want) for d in differ),
          f"Bauplan: andere Wörter als zuvor: {differ}")
    check(info(plan, "Title") == "Bauplan", f"Bauplan-Titel {info(plan, 'Title')}")
    bars = check_bars(plan, 1)
    check(bars and all(b is not None and abs(b - 100.0) <= 0.1 for b in bars),
          f"Bauplan: Prüfmaß {bars} mm statt 100.0")

    # ---- the rib templates
    ribs = out("rippen.pdf")
    r = run("--ribs", ribs, "segler.kalmora")
    check(r.returncode == 0, f"--ribs: {r.returncode} {r.stderr}")
    before = expected("ribs-segler.txt")
    check(info(ribs, "Pages") == str(before.count("\f")), f"Rippen: {info(ribs, 'Pages')} Seiten")
    check(words(pdf_text(ribs)) == words(before), f"Rippen: andere Wörter:\n{pdf_text(ribs)}")
    check(info(ribs, "Page size").startswith("842 x 595"), f"Rippen: {info(ribs, 'Page size')}")
    bars = check_bars(ribs, 1)
    check(bars and all(b is not None and abs(b - 100.0) <= 0.1 for b in bars),
          f"Rippen: Prüfmaß {bars} mm statt 100.0")

    # ---- a name with umlauts and the German quotes, dash and ellipsis
    # (Windows-1252 in the model file) on the page and the plan
    name = "„Möwe“ – Fuß…"
    with open(os.path.join(EXAMPLES, "segler.dam"), "rb") as f:
        model = f.read().split(b"\r\n", 1)[1]
    named = out("name.dam")
    with open(named, "wb") as f:
        f.write(name.encode("cp1252") + b"\r\n" + model)
    r = run("--pdf", out("name.pdf"), named)
    check(r.returncode == 0 and name in pdf_text(out("name.pdf")),
          f"Ergebnisseite: {name} fehlt:\n{pdf_text(out('name.pdf'))[:200]}")
    r = run("--plan", out("name-plan.pdf"), named, "--paper", "A3")
    check(r.returncode == 0 and name in pdf_text(out("name-plan.pdf")),
          f"Bauplan: {name} fehlt")

    # ---- the same drawing, the same bytes (no date, no file identity)
    again = out("seite-again.pdf")
    run("--pdf", again, "segler.dam", "--lang", "de")
    with open(out("seite-de.pdf"), "rb") as a, open(again, "rb") as b:
        check(a.read() == b.read(), "Ergebnisseite: zweimal geschrieben, verschiedene Bytes")

print("OK" if not failures else f"{len(failures)} Fehler")
sys.exit(1 if failures else 0)
