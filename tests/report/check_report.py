#!/usr/bin/env python3
"""`kalmora --report --json` on every model of the examples and the tests:
each line must be valid against docs/kalmora-report-2.schema.json, and every
semantic number must be the number its form text shows, rounded; every project
file must be valid against docs/kalmora-project-1.schema.json.

Usage: check_report.py KALMORA SOURCE_DIR
"""
import json
import os
import pathlib
import re
import subprocess
import sys

import jsonschema

kalmora, source = sys.argv[1], pathlib.Path(sys.argv[2])
docs = source / "docs"
report_schema = json.loads((docs / "kalmora-report-2.schema.json").read_text())
project_schema = json.loads((docs / "kalmora-project-1.schema.json").read_text())
try:  # jsonschema 4.18 and later resolve references through `referencing`
    from referencing import Registry, Resource

    registry = Registry().with_resources(
        [(s["$id"], Resource.from_contents(s)) for s in (report_schema, project_schema)])
    validator = jsonschema.Draft202012Validator(report_schema, registry=registry)
except ImportError:  # Debian 12's 4.10
    resolver = jsonschema.RefResolver.from_schema(
        report_schema,
        store={report_schema["$id"]: report_schema, project_schema["$id"]: project_schema},
    )
    validator = jsonschema.Draft202012Validator(report_schema, resolver=resolver)

models = sorted(
    p for d in ("examples", "tests") for p in (source / d).rglob("*")
    if p.suffix in (".dam", ".kalmora") and p.is_file()
)
failures = []
checked = 0


def fail(model, what):
    failures.append(f"{model}: {what}")


def shown_as(model, what, value, text, decimals):
    """value rounded to `decimals` is the number the text shows."""
    global checked
    checked += 1
    try:
        shown = float(text)
    except ValueError:
        fail(model, f"{what}: form text {text!r} is no number (value {value})")
        return
    if abs(value - shown) > 0.5 * 10 ** -decimals + 1e-9 * max(1.0, abs(value)):
        fail(model, f"{what}: {value} is shown as {text!r}")


project_validator = jsonschema.Draft202012Validator(project_schema)
for model in models:
    if model.suffix == ".kalmora":
        checked += 1
        for error in project_validator.iter_errors(json.loads(model.read_text("utf-8"))):
            fail(model, f"project schema: {error.message} at {list(error.absolute_path)}")
    for extra in ([], ["--range", "0.5"], ["--range", "1.2"]):
        run = subprocess.run([kalmora, "--report", "--json", "--lang", "de", *extra, str(model)],
                             capture_output=True, env=dict(os.environ, LC_ALL="C"))
        lines = run.stdout.decode("utf-8").splitlines()
        if len(lines) != 1:
            fail(model, f"expected one line, got {len(lines)}: {run.stderr!r}")
            continue
        report = json.loads(lines[0])
        for error in validator.iter_errors(report):
            fail(model, f"schema: {error.message} at {list(error.absolute_path)}")
        results = report.get("results")
        if not results:
            continue
        form = report["form"]["results"]
        grid3, grid4 = form["StringGrid3"], form["StringGrid4"]
        surfaces = [("wing", 2)] + ([("tail", 3)] if results["tail"] else [])
        for name, col in surfaces:
            for row, key in enumerate(["area_dm2", "meanChord_mm", "aspectRatio", "neutralPoint_mm"], 1):
                shown_as(model, f"{name}.{key}", results[name][key], grid3[f"{col},{row}"], 2)
        with_tail = results["tail"] is not None
        handbook = [n for n in results["neutralPoints"] if n["method"] != "vortexLattice"]
        for k, n in enumerate(handbook):
            np_decimals = 1 if with_tail else 2
            shown_as(model, f"{n['method']}.np_mm", n["np_mm"], form[f"Label{18 + k}"], np_decimals)
            shown_as(model, f"{n['method']}.cg slope", n["cgAtMargin_mm"][0], form[f"Label{21 + k}"], 1)
            shown_as(model, f"{n['method']}.cg thermal", n["cgAtMargin_mm"][1], form[f"Label{32 + k}"], 1)
        lattice = [n for n in results["neutralPoints"] if n["method"] == "vortexLattice"]
        if lattice:
            n = lattice[0]
            shown_as(model, "lattice.np_mm", n["np_mm"], form["Label48"], 1 if with_tail else 2)
            shown_as(model, "lattice.cg slope", n["cgAtMargin_mm"][0], form["Label49"], 1)
            shown_as(model, "lattice.cg thermal", n["cgAtMargin_mm"][1], form["Label50"], 1)
            if n["np_mm"] != report["lattice"]["neutralPoint"]:
                fail(model, "lattice neutral point differs between results and lattice")
        if results["spread_pctMac"] is not None:
            m = re.search(r": (-?[0-9.]+) %", form["Label51"])
            if not m:
                fail(model, f"spread not in {form['Label51']!r}")
            else:
                shown_as(model, "spread_pctMac", results["spread_pctMac"], m.group(1), 1)
        m = re.search(r"bei (\d+)%", form["Label30"])
        if not m or int(m.group(1)) != results["margins_pctMac"]["slope"]:
            fail(model, f"slope margin {results['margins_pctMac']} vs {form['Label30']!r}")
        preferred = [t["column"] for t in results["trim"] if t["preferred"]]
        highlight = report["form"]["highlight"]
        expected = list(range(highlight["left"], highlight["right"] + 1)) if highlight else []
        if preferred != expected:
            fail(model, f"preferred columns {preferred}, highlighted {expected}")
        for t in results["trim"]:
            c = t["column"]
            shown_as(model, f"trim {c} cl", t["cl"], grid4[f"{c},0"], 1)
            for row, key in enumerate(["cg_mm", "decalage_deg", "margin_pct", "speed_ms", "reynolds"], 1):
                shown_as(model, f"trim {c} {key}", t[key], grid4[f"{c},{row}"], 2)
        if with_tail and len(results["trim"]) != 12:
            fail(model, f"{len(results['trim'])} trim columns")

if not models or checked < 100:
    fail("-", f"too little checked: {len(models)} models, {checked} numbers")
for f in failures:
    print(f)
print(f"{len(models)} models, {checked} numbers checked, {len(failures)} failures")
sys.exit(1 if failures else 0)
