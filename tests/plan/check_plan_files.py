#!/usr/bin/python3
"""The building plan as the program writes it: `kalmora --plan` into SVG, DXF
and PDF, each read back with a real reader (xml.etree, ezdxf, poppler), the
outline compared with the exact rib coordinates, and the file faults.

Usage: check_plan_files.py KALMORA SOURCE_DIR
"""
import math
import re
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

KALMORA, SOURCE = sys.argv[1], sys.argv[2]
SEGLER = os.path.join(SOURCE, "examples", "segler.dam")
DATA = os.path.join(SOURCE, "tests", "data", "plan")
TOL = 0.05  # mm

# examples/segler.dam: wing root 250; kink 1000/220/10; tip 2400/140/60;
# tail 800 mm behind, root 120, tip 500/120/0. Half spans, y rearwards.
WING = [(0, 0), (500, 10), (1200, 60), (1200, 200), (500, 230), (0, 250)]
TAIL = [(0, 800), (250, 800), (250, 920), (0, 920)]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FEHLER:", what)


def run(*args, limit=None):
    def prepare():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([KALMORA, *args], capture_output=True, text=True, env=env,
                          preexec_fn=prepare)


def near_points(got, want, what):
    check(len(got) == len(want), f"{what}: {len(got)} Punkte statt {len(want)}")
    for (gx, gy), (wx, wy) in zip(got, want):
        check(abs(gx - wx) <= TOL and abs(gy - wy) <= TOL,
              f"{what}: ({gx}, {gy}) statt ({wx}, {wy})")


def tiling(left, top, width, height, paper):
    """Sheets, landscape flag, and the plan point at the first sheet's corner."""
    pw, ph = {"A4": (210, 297), "A3": (297, 420), "Letter": (215.9, 279.4)}[paper]
    best = None
    for landscape in (False, True):
        w, h = (ph, pw) if landscape else (pw, ph)
        ww, wh = w - 20, h - 20 - 16
        cols = 1 if width <= ww else math.ceil((width - 10) / (ww - 10))
        rows = 1 if height <= wh else math.ceil((height - 10) / (wh - 10))
        cw, ch = cols * (ww - 10) + 10, rows * (wh - 10) + 10
        t = (rows * cols, landscape, rows, cols, ww, wh,
             left - (cw - width) / 2, top - (ch - height) / 2)
        if best is None or t[0] < best[0]:
            best = t
    return best


with tempfile.TemporaryDirectory() as tmp:
    os.chdir(tmp)

    # ---- SVG: size in mm, outline at the rib coordinates
    r = run("--plan", "plan.svg", SEGLER)
    check(r.returncode == 0, f"--plan plan.svg: Status {r.returncode} {r.stderr}")
    svg = ET.parse("plan.svg").getroot()
    ns = "{http://www.w3.org/2000/svg}"
    vb = [float(v) for v in svg.get("viewBox").split()]
    check(svg.get("width") == f"{vb[2]:g}mm".replace("e+", "e") or
          abs(float(svg.get("width")[:-2]) - vb[2]) < 1e-9, "SVG-Breite in mm = viewBox")
    check(svg.get("width").endswith("mm") and svg.get("height").endswith("mm"), "SVG in mm")
    check(abs(float(svg.get("height")[:-2]) - vb[3]) < 1e-9, "SVG-Höhe in mm = viewBox")
    outline = [g for g in svg.iter(ns + "g") if g.get("class") == "UMRISS"]
    polys = [p for g in outline for p in g.iter(ns + "polygon")]
    pts = [[tuple(float(v) for v in xy.split(",")) for xy in p.get("points").split()]
           for p in polys]
    check(len(pts) == 2, "SVG: zwei Umrisse")
    near_points(pts[0], WING, "SVG Flügel")
    near_points(pts[1], TAIL, "SVG Höhenleitwerk")
    texts = [t.text for t in svg.iter(ns + "text")]
    check("NP Rußow 112.7 mm" in texts, "SVG: Rußow-Neutralpunkt beschriftet")

    # ---- DXF: millimetres, five layers, outline at the rib coordinates (y upwards)
    r = run("--plan", "plan.dxf", SEGLER)
    check(r.returncode == 0, f"--plan plan.dxf: Status {r.returncode} {r.stderr}")
    doc = ezdxf.readfile("plan.dxf")
    check(doc.header.get("$INSUNITS") == 4, "DXF: $INSUNITS = 4 (mm)")
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ("UMRISS", "RIPPEN", "MAC", "MARKEN", "TEXT"):
        check(name in layers, f"DXF: Layer {name}")
    msp = doc.modelspace()
    lw = [[(x, -y) for x, y, *_ in p.get_points()] for p in msp.query('LWPOLYLINE[layer=="UMRISS"]')]
    check(len(lw) == 2, "DXF: zwei Umrisse")
    near_points(lw[0], WING, "DXF Flügel")
    near_points(lw[1], TAIL, "DXF Höhenleitwerk")
    check(all(p.closed for p in msp.query('LWPOLYLINE[layer=="UMRISS"]')), "DXF: Umrisse geschlossen")
    check(len(msp.query('LINE[layer=="RIPPEN"]')) == 5, "DXF: fünf Rippen")
    check(len(msp.query('LINE[layer=="MAC"]')) == 1, "DXF: MAC")
    dtexts = [t.dxf.text for t in msp.query('TEXT[layer=="TEXT"]')]
    check("NP Rußow 112.7 mm" in dtexts, "DXF: Rußow-Neutralpunkt beschriftet")

    # ---- PDF on A3: the sheet count of the tiling, page size, text at 1:1
    r = run("--plan", "plan.pdf", SEGLER, "--paper", "A3")
    check(r.returncode == 0, f"--plan plan.pdf: Status {r.returncode} {r.stderr}")
    left, top, width, height = vb[0] + 5, vb[1] + 5, vb[2] - 10, vb[3] - 10
    sheets, landscape, rows, cols, ww, wh, ox, oy = tiling(left, top, width, height, "A3")
    info = subprocess.run(["pdfinfo", "plan.pdf"], capture_output=True, text=True).stdout
    pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    # Sheets without a drawn part are left out, and the tail may be drawn nearer
    # the wing: never more sheets than the plan at its true size needs.
    check(1 <= pages <= sheets, f"PDF: {pages} Blätter, höchstens {sheets}\n{info}")
    got = [line.split()[2:5:2] for line in info.splitlines() if line.startswith("Page size:")]
    check(got and {round(float(got[0][0])), round(float(got[0][1]))} == {842, 1191},
          f"PDF: A3\n{info}")
    bbox = subprocess.run(["pdftotext", "-bbox", "plan.pdf", "-"], capture_output=True,
                          text=True).stdout
    page = 0
    words = []  # (page, word, xMin, xMax, yMin) in mm
    pt = 72 / 25.4
    for line in bbox.splitlines():
        line = line.strip()
        if line.startswith("<page"):
            page += 1
        if not line.startswith("<word"):
            continue
        attrs = dict(a.split("=") for a in line[6:line.index(">")].split())
        box = [float(attrs[k].strip('"')) / pt for k in ("xMin", "xMax", "yMin")]
        words.append((page, line[line.index(">") + 1:line.rindex("<")], *box))
    footers = [w for w in words if w[1] == "Blatt"]
    check(len(footers) == pages, f"PDF: {len(footers)} Blattnummern auf {pages} Blättern")
    for w in footers:
        check(abs(w[2] - 10) < 0.6, f"PDF Blatt {w[0]}: 'Blatt' bei {w[2]:.2f} mm statt 10")
    numbers = sorted(w[1] for w in words if re.fullmatch(r"\d+/\d+", w[1]))
    check(numbers == sorted(f"{k}/{pages}" for k in range(1, pages + 1)),
          f"PDF: Blätter 1/{pages} bis {pages}/{pages}: {numbers}")
    # At 1:1 the root rib's label starts 9 mm right of the root rib, and the
    # neutral points' labels end 14 mm left of it: 23 mm apart on the sheet.
    found_root_label = False
    for p in range(1, pages + 1):
        on = [w for w in words if w[0] == p]
        root = [w for w in on if w[1] == "Wurzelrippe"]
        russow = [w for w in on if w[1] == "Rußow"]
        if not root or not russow:
            continue
        end = max(w[3] for w in on if w[1] == "mm" and abs(w[4] - russow[0][4]) < 0.5)
        check(abs(root[0][2] - end - 23) < 0.6,
              f"PDF Blatt {p}: Wurzelrippe {root[0][2] - end:.2f} mm neben den Neutralpunkten")
        found_root_label = True
    check(found_root_label, "PDF: 'Wurzelrippe' an seiner Stelle im Maßstab 1:1")

    # ---- faults: exit 1, a message, the old file kept, /dev/full untouched
    for ext in ("svg", "dxf", "pdf"):
        old = f"alt.{ext}"
        with open(old, "w") as f:
            f.write("alter Inhalt")
        r = run("--plan", old, SEGLER, limit=2000)  # a disk that fills up
        check(r.returncode == 1 and "kann nicht" in r.stderr,
              f"{ext} volle Platte: Status {r.returncode} {r.stderr}")
        check(open(old).read() == "alter Inhalt", f"{ext}: alte Datei behalten")
        check(not [n for n in os.listdir(".") if ".tmp-" in n], f"{ext}: keine Reste")
        os.symlink("/dev/full", f"voll.{ext}")
        r = run("--plan", f"voll.{ext}", SEGLER)
        check(r.returncode == 1 and "kann nicht geschrieben werden" in r.stderr,
              f"{ext} /dev/full: Status {r.returncode} {r.stderr}")
        r = run("--plan", f"fehlt/plan.{ext}", SEGLER)
        check(r.returncode == 1 and "kann nicht geschrieben werden" in r.stderr,
              f"{ext} fehlender Ordner: Status {r.returncode} {r.stderr}")
    check(stat.S_ISCHR(os.stat("/dev/full").st_mode), "/dev/full ist unverändert")

    # ---- a 12 m glider: no thousands of pages, but SVG and DXF at full size
    gross = os.path.join(DATA, "gross.dam")
    # Only the sheets the wing crosses are printed: a row along the span.
    r = run("--plan", "gross.pdf", gross)
    info = subprocess.run(["pdfinfo", "gross.pdf"], capture_output=True, text=True).stdout
    check(r.returncode == 0 and 1 <= int(re.search(r"Pages:\s+(\d+)", info).group(1)) <= 100,
          f"12 m als PDF: Status {r.returncode} {r.stderr}\n{info}")
    # 40 m span (the third line of the model file): more than 100 sheets are refused.
    with open(gross, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[2] = b"40000"
    with open("riesig.dam", "wb") as f:
        f.write(b"\r\n".join(lines))
    r = run("--plan", "riesig.pdf", "riesig.dam")
    check(r.returncode == 1 and "höchstens 100" in r.stderr and not os.path.exists("riesig.pdf"),
          f"40 m als PDF: Status {r.returncode} {r.stderr}")
    r = run("--plan", "gross.dxf", gross)
    check(r.returncode == 0 and os.path.getsize("gross.dxf") > 1000, "12 m als DXF")
    # ---- a model without span: the message, no file, no success
    r = run("--plan", "leer.svg", os.path.join(DATA, "leer.dam"))
    check(r.returncode == 1 and "leer" in r.stderr and not os.path.exists("leer.svg"),
          f"leeres Modell: Status {r.returncode} {r.stderr}")
    # ---- a project copied without its airfoil files: the plan all the same,
    # and a warning that its ribs, spars and sheeting edges are missing
    with open(os.path.join(SOURCE, "examples", "segler.kalmora"), "rb") as f:
        project = f.read()
    with open("ohne_profile.kalmora", "wb") as f:
        f.write(project)
    r = run("--plan", "ohne_profile.svg", "ohne_profile.kalmora")
    check(r.returncode == 0 and os.path.exists("ohne_profile.svg")
          and "keine Rippen, Holme und Beplankungskanten" in r.stderr
          and "mh32.dat" in r.stderr,
          f"Projekt ohne Profildateien: Status {r.returncode} {r.stderr}")
    r = run("--plan", "plan.png", SEGLER)
    check(r.returncode == 2, "falsche Endung: Status 2")
    r = run("--plan", "plan.pdf", SEGLER, "--paper", "A5")
    check(r.returncode == 2, "unbekanntes Papier: Status 2")

print("OK" if not failures else f"{len(failures)} Fehler")
sys.exit(1 if failures else 0)
