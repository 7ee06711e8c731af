#!/usr/bin/python3
"""Rib cut files as `kalmora --ribs` and `kalmora --cores` write them, read back
with real readers (ezdxf for DXF R12 and R2000, xml.etree for SVG, poppler for
the printed PDF templates): outline
counts, layers, colours, units, chords at their span positions, the shape
against the scaled airfoil file, the nesting, the hot-wire pairs, and refusals
that write nothing.

Usage: check_rib_files.py KALMORA SOURCE_DIR
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

KALMORA, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
EXAMPLES = os.path.join(SOURCE, "examples")
SEGLER = os.path.join(EXAMPLES, "segler.dam")
BUILD = os.path.join(EXAMPLES, "segler_bau.json")
TOL = 0.05  # mm

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FEHLER:", what)


def run(*args):
    return subprocess.run([KALMORA, *args], capture_output=True, text=True)


def read_dat(path):
    pts = []
    with open(path) as f:
        for line in f.read().splitlines()[1:]:
            parts = line.split()
            if len(parts) == 2:
                pts.append((float(parts[0]), float(parts[1])))
    return pts


def seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def poly_dist(p, line):
    return min(seg_dist(p, line[i], line[i + 1]) for i in range(len(line) - 1))


def bbox(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# The planform of examples/segler.dam: half spans, chords and sweeps.
WING = [(0, 250, 0), (500, 220, 10), (1200, 140, 60)]
TAIL = [(0, 120, 0), (250, 120, 0)]


def stations(planform, spacing):
    out = [(planform[0][0], planform[0][1])]
    for (y0, c0, _), (y1, c1, _) in zip(planform, planform[1:]):
        bays = max(1, math.ceil((y1 - y0) / spacing - 1e-9))
        for k in range(1, bays + 1):
            s = k / bays
            out.append((y0 + s * (y1 - y0), c0 + s * (c1 - c0)))
    return out


def plain_build(folder, **extra):
    """Ribs without cuts or twist: each outline spans its chord exactly."""
    build = {
        "minTrailingEdge": 0,
        "wing": {"airfoils": [os.path.join(EXAMPLES, "mh32.dat")],
                 "trapezoids": [{"spacing": 60}]},
        "tail": {"plate": 3, "trapezoids": [{"spacing": 60}]},
    }
    build.update(extra)
    path = os.path.join(folder, "bau.json")
    with open(path, "w") as f:
        json.dump(build, f)
    return path


def dxf_numbers(path):
    """Every real of the file (group codes 10 to 59, 110 to 149, 210 to 239) as written."""
    with open(path) as f:
        lines = f.read().split("\n")
    reals = []
    for code, value in zip(lines[0::2], lines[1::2]):
        c = int(code)
        if 10 <= c <= 59 or 110 <= c <= 149 or 210 <= c <= 239:
            reals.append(value)
    return reals


def check_marks(path, marks, outlines):
    """Each sheet framed, numbered "Blatt k/N" and with a 100 mm check bar."""
    n = len(marks["frames"])
    check(n >= 1, f"{path}: kein Blattrahmen")
    numbers = sorted(t for t in marks["texts"] if t.startswith("Blatt "))
    check(numbers == sorted(f"Blatt {k}/{n}" for k in range(1, n + 1)),
          f"{path}: Blattnummern {numbers}")
    bars = [l for l in marks["lines"] if len(l) == 2 and abs(l[0][1] - l[1][1]) < 1e-9
            and abs(abs(l[1][0] - l[0][0]) - 100) < 1e-6]
    check(len(bars) == n, f"{path}: {len(bars)} Prüfmaße auf {n} Blättern")
    # Nothing engraved runs into a part.
    for bar in bars:
        for o in outlines:
            x0, y0, x1, y1 = bbox(o)
            check(not (y0 <= bar[0][1] <= y1 and x0 < max(bar[0][0], bar[1][0])
                       and x1 > min(bar[0][0], bar[1][0])), f"{path}: Prüfmaß über einem Teil")


def dxf_parts(path):
    doc = ezdxf.readfile(path)
    # Nothing for a reader to repair, and every number with four decimals.
    auditor = doc.audit()
    check(not auditor.has_errors and not auditor.has_fixes,
          f"{path}: audit: {[e.message for e in auditor.errors + auditor.fixes][:5]}")
    odd = [v for v in dxf_numbers(path) if not re.fullmatch(r"-?\d+\.\d{4}", v)]
    check(not odd, f"{path}: Zahlen nicht mit vier Nachkommastellen: {odd[:5]}")
    check(doc.header.get("$INSUNITS") == 4, f"{path}: $INSUNITS {doc.header.get('$INSUNITS')}")
    layers = {l.dxf.name: l.dxf.color for l in doc.layers}
    check(layers.get("CUT") == 1, f"{path}: Layer CUT rot: {layers}")
    check(layers.get("ENGRAVE") == 5, f"{path}: Layer ENGRAVE blau: {layers}")
    msp = doc.modelspace()
    outlines, labels = [], []
    marks = {"frames": [], "lines": [], "texts": []}
    for e in msp:
        t = e.dxftype()
        if t in ("LWPOLYLINE", "POLYLINE"):
            pts = [(p[0], p[1]) for p in (e.get_points() if t == "LWPOLYLINE" else e.points())]
            if e.dxf.layer == "ENGRAVE":
                marks["frames" if e.is_closed else "lines"].append(pts)
                continue
            check(e.dxf.layer == "CUT", f"{path}: Umriss auf {e.dxf.layer}")
            check(e.is_closed, f"{path}: offener Umriss")
            outlines.append(pts)
        elif t == "TEXT":
            check(e.dxf.layer == "ENGRAVE", f"{path}: Text auf {e.dxf.layer}")
            if re.fullmatch(r"(WR|HR)\d+[RL]?", e.dxf.text):
                labels.append((e.dxf.text, (e.dxf.align_point[0], e.dxf.align_point[1])))
                check(e.dxf.height >= 3 - 1e-9, f"{path}: {e.dxf.text} nur {e.dxf.height} mm hoch")
            else:
                marks["texts"].append(e.dxf.text)
        else:
            check(False, f"{path}: unerwartetes {t}")
    check_marks(path, marks, outlines)
    leaders = [l for l in marks["lines"] if not (len(l) == 2 and abs(l[0][1] - l[1][1]) < 1e-9
                                                 and abs(abs(l[1][0] - l[0][0]) - 100) < 1e-6)
               and not (len(l) == 2 and abs(l[0][0] - l[1][0]) < 1e-9)]
    return doc.dxfversion, outlines, labels, leaders


def inside(p, poly):
    x, y = p
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def label_parts(outlines, labels, leaders=()):
    """Each label with the outline it lies in, or, beside a part too thin for
    it, the outline its leader runs into from next to it."""
    out = {}
    for text, at in labels:
        owners = [o for o in outlines if inside(at, o)]
        if not owners:
            near = sorted(leaders, key=lambda l: math.dist(l[0], at))[:1]
            near = [l for l in near if math.dist(l[0], at) <= 3 * len(text)]
            owners = [o for l in near for o in outlines if inside(l[-1], o)]
        check(len(owners) == 1, f"Beschriftung {text} liegt in {len(owners)} Umrissen")
        if owners:
            out[text] = owners[0]
    return out


def seg_seg_dist(a, b, c, d):
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    d1, d2, d3, d4 = side(a, b, c), side(a, b, d), side(c, d, a), side(c, d, b)
    if ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)):
        return 0.0
    return min(seg_dist(a, c, d), seg_dist(b, c, d), seg_dist(c, a, b), seg_dist(d, a, b))


def outline_gap(p, q, box):
    """The least distance between two outlines, looking only inside `box`."""
    x0, y0, x1, y1 = box
    def near(o):
        segs = []
        for a, b in zip(o, o[1:] + o[:1]):
            if max(a[0], b[0]) >= x0 and min(a[0], b[0]) <= x1 and \
               max(a[1], b[1]) >= y0 and min(a[1], b[1]) <= y1:
                segs.append((a, b))
        return segs
    sp, sq = near(p), near(q)
    if not sp or not sq:
        return math.inf
    return min(seg_seg_dist(a, b, c, d) for a, b in sp for c, d in sq)


def check_nesting(outlines, sheet_w, sheet_h, kerf, what):
    """On the sheet with the kerf from its edges, and every two parts the
    kerf apart: their boxes, or where ribs are interlocked (one turned), their
    outlines (less the file's rounding)."""
    boxes = [bbox(o) for o in outlines]
    for i, (x0, y0, x1, y1) in enumerate(boxes):
        sheet = int((x0 + 1e-6) // (sheet_w + 20))
        left = sheet * (sheet_w + 20)
        check(x0 >= left + kerf - 1e-3 and x1 <= left + sheet_w - kerf + 1e-3
              and y0 >= kerf - 1e-3 and y1 <= sheet_h - kerf + 1e-3,
              f"{what}: Teil {i} ragt über das Blatt")
        for j in range(i):
            a0, b0, a1, b1 = boxes[j]
            apart = (x0 >= a1 + kerf - 1e-3 or a0 >= x1 + kerf - 1e-3 or
                     y0 >= b1 + kerf - 1e-3 or b0 >= y1 + kerf - 1e-3)
            if apart:
                continue
            region = (max(x0, a0) - kerf, max(y0, b0) - kerf, min(x1, a1) + kerf, min(y1, b1) + kerf)
            gap = outline_gap(outlines[i], outlines[j], region)
            check(gap >= kerf - 1e-3 and not inside(outlines[i][0], outlines[j])
                  and not inside(outlines[j][0], outlines[i]),
                  f"{what}: Teile {j} und {i} näher als {kerf} mm ({gap:.4f})")
    return boxes


with tempfile.TemporaryDirectory() as tmp:
    # 1. The plain ribs in both DXF versions: counts, chords at their stations,
    #    the root rib's shape.
    plain = plain_build(tmp)
    wing = stations(WING, 60)
    tail = stations(TAIL, 60)
    mh32 = read_dat(os.path.join(EXAMPLES, "mh32.dat"))
    for version, entity in (("r12", "AC1009"), ("r2000", "AC1015")):
        out = os.path.join(tmp, f"rippen-{version}.dxf")
        r = run("--ribs", out, SEGLER, "--build", plain, "--dxf", version, "--sheet", "600x400")
        check(r.returncode == 0, f"--ribs {version}: Status {r.returncode}: {r.stderr}")
        got_version, outlines, labels, leaders = dxf_parts(out)
        check(got_version == entity, f"{version}: Version {got_version}")
        check(len(outlines) == len(wing) + len(tail),
              f"{version}: {len(outlines)} Umrisse statt {len(wing) + len(tail)}")
        parts = label_parts(outlines, labels, leaders)
        for prefix, expected in (("WR", wing), ("HR", tail)):
            for k, (span, chord) in enumerate(expected, 1):
                o = parts.get(f"{prefix}{k}")
                check(o is not None, f"{version}: {prefix}{k} fehlt")
                if o:
                    x0, _, x1, _ = bbox(o)
                    check(abs(x1 - x0 - chord) <= TOL,
                          f"{version}: {prefix}{k} bei {span:.1f} mm: Tiefe {x1 - x0:.3f} statt {chord:.3f}")
        # The root rib against mh32.dat scaled to 250 mm, both ways.
        root = parts.get("WR1")
        if root:
            x0, _, _, _ = bbox(root)
            nose = min(root, key=lambda p: p[0])
            ref = [(x * 250, y * 250) for x, y in mh32]
            moved = [(p[0] - x0, p[1] - nose[1]) for p in root]
            worst = max(max(poly_dist(p, ref + [ref[0]]) for p in moved),
                        max(poly_dist(q, moved + [moved[0]]) for q in ref))
            check(worst <= TOL, f"{version}: WR1 weicht {worst:.3f} mm vom Profil ab")
        check_nesting(outlines, 600, 400, 2, version)

    # 2. The worked example: sheeting, spars, washout; SVG at true size.
    out = os.path.join(tmp, "rippen.svg")
    r = run("--ribs", out, SEGLER, "--build", BUILD)
    check(r.returncode == 0, f"--ribs svg: Status {r.returncode}: {r.stderr}")
    check(re.fullmatch(r"Rippen auf 2 Blättern, genutzt: \d+ %, \d+ %\n", r.stdout),
          f"--ribs svg: Materialnutzung {r.stdout!r}")
    root_el = ET.parse(out).getroot()
    ns = {"s": "http://www.w3.org/2000/svg"}
    w, h = root_el.get("width"), root_el.get("height")
    check(w.endswith("mm") and h.endswith("mm"), f"SVG: Maße {w} {h}")
    vb = [float(v) for v in root_el.get("viewBox").split()]
    check(vb[:2] == [0, 0] and abs(vb[2] - float(w[:-2])) < 1e-6 and abs(vb[3] - float(h[:-2])) < 1e-6,
          f"SVG: viewBox {vb} passt nicht zu {w} x {h}")
    check(abs(vb[3] - 210) < 1e-6, f"SVG: A4 quer ist 210 mm hoch, nicht {vb[3]}")
    cut = root_el.find("s:g[@id='CUT']", ns)
    engrave = root_el.find("s:g[@id='ENGRAVE']", ns)
    check(cut is not None and cut.get("stroke") == "#ff0000", "SVG: CUT rot")
    check(engrave is not None and engrave.get("fill") == "#0000ff", "SVG: ENGRAVE blau")
    check(float(cut.get("stroke-width")) <= 0.01, "SVG: Schnitt als Haarlinie")
    style = root_el.find("s:style", ns)
    check(style is not None and "@media screen" in style.text
          and "non-scaling-stroke" in style.text, "SVG: am Bildschirm sichtbare Schnittlinie")
    check(root_el.find("s:title", ns).text == "Kalmora Rippen 1:1", "SVG: Titel")
    r = run("--ribs", os.path.join(tmp, "ribs.svg"), SEGLER, "--build", BUILD, "--lang", "en")
    check(r.returncode == 0 and ET.parse(os.path.join(tmp, "ribs.svg")).getroot()
          .find("s:title", ns).text == "Kalmora ribs 1:1", "SVG: englischer Titel")
    paths = cut.findall("s:path", ns)
    texts = engrave.findall("s:text", ns)
    small = [t.text for t in texts if float(t.get("font-size")) < 3]
    check(not small, f"SVG: Beschriftungen unter 3 mm: {small}")
    check(len(paths) == len(texts) == len(wing) + len(tail),
          f"SVG: {len(paths)} Umrisse, {len(texts)} Beschriftungen")
    svg_outlines = []
    for p in paths:
        d = p.get("d")
        check(d.startswith("M") and d.endswith("Z"), "SVG: Umriss nicht geschlossen")
        svg_outlines.append([(float(a), vb[3] - float(b))
                             for a, b in re.findall(r"(-?[\d.]+),(-?[\d.]+)", d)])
    check_nesting(svg_outlines, 297, 210, 2, "SVG")
    # Two A4 sheets, as by hand, each framed and numbered with its check bar
    # in the strip below the parts.
    sheets = round((vb[2] + 20) / (297 + 20))
    check(sheets == 2, f"SVG: {sheets} Blätter A4 statt 2")
    marks = engrave.find("s:g[@id='SHEETS']", ns)
    check(marks is not None and sorted(t.text for t in marks.findall("s:text", ns)
                                       if t.text.startswith("Blatt"))
          == [f"Blatt {k}/{sheets}" for k in range(1, sheets + 1)], "SVG: Blattnummern")
    check(min(bbox(o)[1] for o in svg_outlines) >= 2 + 4 - 1e-3, "SVG: Teil im Streifen der Blattnummer")

    # Notches of 10 x 3 mm: horizontal floors exactly 10 mm long, two per wing rib.
    floors = 0
    for o in svg_outlines:
        for a, b in zip(o, o[1:] + o[:1]):
            if abs(a[1] - b[1]) < 1e-3 and abs(abs(a[0] - b[0]) - 10) < 2e-3:
                floors += 1
    # Washout turns the ribs of the outer trapezoid; only the untwisted ones have
    # level floors: the 10 ribs of the inner trapezoid (root to kink).
    check(floors >= 2 * 10, f"SVG: {floors} waagrechte Holmaussparungen")

    # 3. Foam cores: equal point counts per pair.
    cores = os.path.join(tmp, "kerne")
    os.mkdir(cores)
    r = run("--cores", cores, SEGLER, "--build", BUILD)
    check(r.returncode == 0, f"--cores: Status {r.returncode}: {r.stderr}")
    files = sorted(os.listdir(cores))
    check(files == ["W1.txt", "W1_aussen.dat", "W1_innen.dat", "W2.txt", "W2_aussen.dat",
                    "W2_innen.dat"], f"--cores: {files}")
    names = [n for n in files if n.endswith(".dat")]
    # Beside each pair its description for setting up the cutter.
    with open(os.path.join(cores, "W2.txt"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    check(lines[1:4] == ["Länge des Trapezes: 700.0 mm", "Nasenleiste außen hinter innen: 50.0 mm",
                         "Schränkung außen: 1.50° (Nase nach unten)"], f"W2.txt: {lines}")
    for t in ("W1", "W2"):
        a = read_dat(os.path.join(cores, t + "_innen.dat"))
        b = read_dat(os.path.join(cores, t + "_aussen.dat"))
        check(len(a) == len(b) and len(a) > 50, f"{t}: {len(a)} und {len(b)} Punkte")
    inner = read_dat(os.path.join(cores, "W1_innen.dat"))
    check(abs(max(p[0] for p in inner) - 250) < 0.5, "W1_innen: nicht in mm")
    # The heading line gives the panel: length, sweep offset and washout.
    for name, panel in (("W1", "L=500.0 mm  sweep=10.0 mm  washout=0.00 deg"),
                        ("W2", "L=700.0 mm  sweep=50.0 mm  washout=1.50 deg")):
        for end in ("_innen", "_aussen"):
            with open(os.path.join(cores, name + end + ".dat")) as f:
                head = f.readline().rstrip("\n")
            check(head == f"Kalmora {name}{end}  {panel}", f"{name}{end}: Kopfzeile {head!r}")
    # A point repeated in a row makes a hot-wire program stop there.
    for name in names:
        pts = read_dat(os.path.join(cores, name))
        again = sum(1 for a, b in zip(pts, pts[1:]) if a == b)
        check(again == 0, f"{name}: {again} Punkte wiederholt")

    # A core section is no airfoil: --airfoil refuses it and says what it is.
    for name in names:
        r = run("--airfoil", os.path.join(cores, name))
        check(r.returncode == 1 and "Kernschnitt" in r.stderr,
              f"--airfoil {name}: Status {r.returncode}: {r.stdout}{r.stderr}")
    r = run("--airfoil", *[os.path.join(EXAMPLES, f) for f in ("mh32.dat", "rg15.dat", "clarky.dat")])
    check(r.returncode == 0 and len(r.stdout.splitlines()) == 3, f"--airfoil Profile: {r.stderr}")

    # 3c. Holes before their outline, in both file kinds: a cutter that keeps
    #     to the file's order cuts them while the part still hangs in the sheet.
    holes = plain_build(tmp, wing={
        "airfoils": [os.path.join(EXAMPLES, "mh32.dat")],
        "trapezoids": [{"spacing": 200, "spars": [
            {"root": 60, "tip": 40, "width": 8, "height": 4, "side": "through"}]}]})
    for ending in ("dxf", "svg"):
        out = os.path.join(tmp, "loecher." + ending)
        r = run("--ribs", out, SEGLER, "--build", holes, "--sheet", "600x400")
        check(r.returncode == 0, f"Löcher {ending}: Status {r.returncode}: {r.stderr}")
        if ending == "dxf":
            _, shapes, _, _ = dxf_parts(out)
        else:
            el = ET.parse(out).getroot()
            shapes = [[(float(a), float(b)) for a, b in
                       re.findall(r"(-?[\d.]+),(-?[\d.]+)", p.get("d"))]
                      for p in el.find("s:g[@id='CUT']", ns).findall("s:path", ns)]
        inner_shapes = 0
        for i, shape in enumerate(shapes):
            for j, other in enumerate(shapes):
                if i != j and all(inside(p, other) for p in shape):
                    inner_shapes += 1
                    check(i < j, f"Löcher {ending}: Loch {i} nach seinem Umriss {j}")
        check(inner_shapes >= 6, f"Löcher {ending}: {inner_shapes} Löcher")

    # 3a. The example project file carries the same build data: the same files
    #     as segler.dam with --build, also from another working folder (its
    #     airfoils are named relative to the project file).
    project = os.path.join(EXAMPLES, "segler.kalmora")
    for ending in ("svg", "dxf"):
        by_json, by_project = (os.path.join(tmp, f"{n}.{ending}") for n in ("json", "projekt"))
        r1 = run("--ribs", by_json, SEGLER, "--build", BUILD)
        r2 = subprocess.run([KALMORA, "--ribs", by_project, project], capture_output=True,
                            text=True, cwd=tmp)
        check(r1.returncode == 0 and r2.returncode == 0,
              f"--ribs {ending} .kalmora: {r1.returncode} {r2.returncode}: {r2.stderr}")
        if r1.returncode == 0 and r2.returncode == 0:
            with open(by_json, "rb") as a, open(by_project, "rb") as b:
                check(a.read() == b.read(), f"--ribs {ending}: .kalmora gibt andere Rippen")
    project_cores = os.path.join(tmp, "kerne-projekt")
    os.mkdir(project_cores)
    r = run("--cores", project_cores, project)
    check(r.returncode == 0 and sorted(os.listdir(project_cores)) == files,
          f"--cores .kalmora: {r.returncode} {r.stderr}")

    # 3b. Printed templates: every nested sheet at 1:1 on A4 pages, numbered,
    #     with the check bar, every rib's label once.
    def pdf_words(path):
        """(page, word, xMin mm, yMin mm) of every word, and the page count."""
        bbox = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True,
                              text=True).stdout
        page, words, pt = 0, [], 72 / 25.4
        for line in bbox.splitlines():
            line = line.strip()
            if line.startswith("<page"):
                page += 1
            if line.startswith("<word"):
                attrs = dict(a.split("=") for a in line[6:line.index(">")].split())
                words.append((page, line[line.index(">") + 1:line.rindex("<")],
                              float(attrs["xMin"].strip('"')) / pt,
                              float(attrs["yMin"].strip('"')) / pt))
        return page, words

    def pdf_info(path, key):
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
        m = re.search(r"^" + key + r":\s+(.*)$", info, re.M)
        return m.group(1).strip() if m else None

    def pdf_page_size(path):
        m = re.match(r"([\d.]+) x ([\d.]+)", pdf_info(path, "Page size") or "")
        return (round(float(m.group(1))), round(float(m.group(2)))) if m else None

    # ---- the printed templates
    pdf = os.path.join(tmp, "rippen.pdf")
    r = run("--ribs", pdf, project)
    check(r.returncode == 0, f"--ribs pdf: Status {r.returncode}: {r.stderr}")
    pages, words = pdf_words(pdf)
    check(pdf_page_size(pdf) == (842, 595), f"PDF: A4 quer, nicht {pdf_page_size(pdf)}")
    check(pages >= 2, f"PDF: {pages} Seiten")
    check(pdf_info(pdf, "Title") == "Rippenschablonen", f"PDF-Titel {pdf_info(pdf, 'Title')}")
    # One page per nested sheet: "Rippenblatt k/N" and "Blatt k/N" on page k.
    for k in range(1, pages + 1):
        on = [w[1] for w in words if w[0] == k]
        check("Rippenblatt" in on and f"{k}/{pages}" in on,
              f"PDF Seite {k}: Seitenzahl fehlt: {on[-8:]}")
    # The check bar's caption starts 102 mm right of the footer's "Blatt".
    for k in range(1, pages + 1):
        blatt = [w for w in words if w[0] == k and w[1] == "Blatt"]
        bar = [w for w in words if w[0] == k and w[1] == "100" and blatt and w[3] > blatt[0][3]]
        check(blatt and bar and abs(bar[0][2] - blatt[0][2] - 102) < 0.6,
              f"PDF Seite {k}: Prüfmaß nicht im Maßstab 1:1")
    labels = sorted(w[1] for w in words if re.fullmatch(r"(WR|HR)\d+", w[1]))
    expected = sorted([f"WR{k}" for k in range(1, len(wing) + 1)] +
                      [f"HR{k}" for k in range(1, len(tail) + 1)])
    check(labels == expected, f"PDF: Beschriftungen {labels}")
    # A sheet larger than the page is tiled: 600 x 400 mm over 2 x 4 A4 pages.
    big = os.path.join(tmp, "rippen-gross.pdf")
    r = run("--ribs", big, SEGLER, "--build", BUILD, "--sheet", "600x400", "--lang", "en")
    check(r.returncode == 0, f"--ribs pdf 600x400: Status {r.returncode}: {r.stderr}")
    pages, words = pdf_words(big)
    check(pages > 0 and pages % 8 == 0 and pdf_page_size(big) == (595, 842),
          f"PDF 600x400: {pages} Seiten {pdf_page_size(big)}")
    on = " ".join(w[1] for w in words)
    check("Sheet 8/" in on and "(row 2, column 4)" in on and "Rib sheet 1/" in on,
          f"PDF 600x400: Seiten englisch beschriftet")
    check(pdf_info(big, "Title") == "Rib templates", f"PDF-Titel {pdf_info(big, 'Title')}")
    labels = sorted(w[1] for w in words if re.fullmatch(r"(WR|HR)\d+", w[1]))
    check(set(labels) == set(expected), f"PDF 600x400: Beschriftungen {sorted(set(labels))}")

    # 4. Refusals: a missing airfoil file names the section and the file, and
    #    nothing is written; so do usage errors.
    broken = os.path.join(tmp, "kaputt.json")
    with open(broken, "w") as f:
        json.dump({"wing": {"airfoils": [os.path.join(EXAMPLES, "mh32.dat"), "fehlt.dat"]}}, f)
    out = os.path.join(tmp, "nie.dxf")
    r = run("--ribs", out, SEGLER, "--build", broken)
    check(r.returncode == 1, f"fehlende Profildatei: Status {r.returncode}")
    check("Flügel, Knick1" in r.stderr and os.path.join(tmp, "fehlt.dat") in r.stderr,
          f"fehlende Profildatei: {r.stderr}")
    check(not os.path.exists(out), "fehlende Profildatei: Datei geschrieben")
    r = run("--ribs", out, SEGLER, "--build", broken, "--lang", "en")
    check("wing, kink 1" in r.stderr and "File not found" in r.stderr, f"englisch: {r.stderr}")
    r = run("--ribs", out, SEGLER)
    check(r.returncode == 1 and "--build" in r.stderr and "Flügel, Wurzel" in r.stderr,
          f"ohne Baudaten: {r.returncode} {r.stderr}")
    r = run("--ribs", os.path.join(tmp, "r.png"), SEGLER)
    check(r.returncode == 2, f"--ribs .png: Status {r.returncode}")
    check(not os.path.exists(out), "Datei trotz Fehler geschrieben")

if failures:
    print(len(failures), "Fehler")
    sys.exit(1)
print("ok")
