#!/usr/bin/env python3
"""Turns the benchmark results into the Markdown table of docs/benchmarks.md and
puts the same table into README.md between its benchmark markers. Each figure
that has a target is compared with it, and one over it is marked.

bench_report.py RESULTS.json STARTUP.txt WEB.txt OUT.md README.md
"""
import json
import math
import platform
import re
import subprocess
import sys


def medians(path):
    """Median real time (ns) and counters of every benchmark, by name."""
    with open(path) as f:
        data = json.load(f)
    found = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = b.get("run_name", b["name"])
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        found[name] = {"time": b["real_time"] * scale, "rotations": b.get("rotations"),
                       "repetitions": b.get("repetitions", 1)}
    return data["context"], found


def machine(context):
    cpu = platform.processor() or "unknown processor"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout
    compiler = compiler.splitlines()[0] if compiler else "unknown compiler"
    return (f"{cpu}, {context['num_cpus']} logical cores at {context['mhz_per_cpu']} MHz; "
            f"{compiler}; Release build; {context['date']}")


def fit_exponent(points):
    xs = [math.log(n) for n, _ in points]
    ys = [math.log(t) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def fmt_time(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.1f} ns"


def within_target(figure, limit):
    """Whether `figure` meets a target of at most `limit`: "yes", or "**over**"."""
    return "yes" if figure <= limit else "**over**"


def row(what, ours, reference="", ratio="", figure=None, limit=None, target="≤ {}"):
    """A table row. A row with a target compares `figure` with `limit`; `target`
    says what is compared, "{}" standing for the limit."""
    cells = [what, ours, reference, ratio, "", ""]
    if limit is not None:
        cells[4], cells[5] = target.format(f"{limit:g}"), within_target(figure, limit)
    return "| " + " | ".join(cells) + " |"


def web_rows(web):
    """The page's rows from the "name value" lines of web_bench.py."""
    w = dict((line.split()[0], float(line.split()[1])) for line in web if line.strip())
    rows = []
    for step, label in [("jacobi", "`Jacobi` 9×9, random patterns (mean of 64)"),
                        ("pca", "PCA step, patterns to seven files")]:
        wasm, native = w[f"{step}_wasm_ns"], w[f"{step}_native_ns"]
        rows.append(row(f"{label}, WebAssembly under node", fmt_time(wasm),
                        f"native {fmt_time(native)}", f"{wasm / native:.2f}",
                        wasm / native, 1.5))
    for engine, title in [("chromium", "headless Chromium"), ("firefox", "headless Firefox"),
                          ("webkit", "WebKitGTK on Xvfb")]:
        page, bare = w[f"paint_page_ms_{engine}"], w[f"paint_bare_ms_{engine}"]
        rows.append(row(f"page: navigation to the form painted ({title}, from disk, "
                        "median of 10)", f"{page:.1f} ms",
                        f"the 63 elements by plain JavaScript {bare:.1f} ms",
                        f"{page / bare:.2f}", page / bare, 1.2))
        click = w[f"click_pca_ms_{engine}"]
        rows.append(row(f"page: click on \"2. Calulate PCA\" to the rotation count ({title}, "
                        "median of 10)", f"{click:.2f} ms", figure=click, limit=2.5,
                        target="≤ {} ms"))
    for preset in ("desktop", "mobile"):
        scores = {category: w[f"lighthouse_{preset}_{category}"]
                  for category in ("accessibility", "accessibility_but_hints",
                                   "best_practices", "seo")}
        rows.append(row(f"page: Lighthouse 12.2.3, {preset} preset (accessibility, best "
                        "practices, SEO)",
                        f"{scores['accessibility']:.0f}, {scores['best_practices']:.0f}, "
                        f"{scores['seo']:.0f}",
                        f"accessibility {scores['accessibility_but_hints']:.0f} without the "
                        "hints' teal", "",
                        # Short of 100: the hints' teal, the form's own, is left out.
                        100 - min(scores["accessibility_but_hints"], scores["best_practices"],
                                  scores["seo"]), 0, "all 100 but the hints' teal"))
    size = w["page_gzip_bytes"] / 1024
    rows.append(row("page size, gzipped", f"{size:.1f} KB", figure=size, limit=100,
                    target="≤ {} KB"))
    return rows


def bench_rows(b, startup, web):
    """The table's rows from the benchmarks' medians, the start-up lines and
    the page's lines."""
    chain = b["RotationChain"]["time"] / 100
    rows = []
    for label, ours, eigen in [("default patterns", "JacobiDefault9", "EigenDefault9"),
                               ("random patterns (mean of 64)", "JacobiRandom9", "EigenRandom9")]:
        rot = b[ours]["rotations"]
        floor = rot * chain
        rows.append(row(f"`Jacobi` 9×9, {label}", fmt_time(b[ours]["time"]),
                        f"Eigen {fmt_time(b[eigen]['time'])}; floor {rot:.0f} rotations × "
                        f"{chain:.1f} ns = {fmt_time(floor)}",
                        f"{b[ours]['time'] / b[eigen]['time']:.2f}; {b[ours]['time'] / floor:.2f}",
                        b[ours]["time"] / floor, 1.1, "ours/floor ≤ {}"))
    ours_points, eigen_points = [], []
    for n in (16, 32, 64, 128):
        ours, eigen = b[f"JacobiSymmetric/{n}"], b[f"EigenSymmetric/{n}"]
        ours_points.append((n, ours["time"]))
        eigen_points.append((n, eigen["time"]))
        floor = ours["rotations"] * chain
        rows.append(row(f"`Jacobi` {n}×{n}, random symmetric", fmt_time(ours["time"]),
                        f"Eigen {fmt_time(eigen['time'])}; floor {fmt_time(floor)}",
                        f"{ours['time'] / eigen['time']:.2f}; {ours['time'] / floor:.2f}"))
    rows.append(row("growth with n (fitted exponent)", f"n^{fit_exponent(ours_points):.2f}",
                    f"Eigen n^{fit_exponent(eigen_points):.2f}"))
    step, floor = b["PcaStep"]["time"], b["PcaStepFileFloor"]["time"]
    rows.append(row("PCA step, patterns to seven files", fmt_time(step),
                    f"same system calls and bytes {fmt_time(floor)}", f"{step / floor:.2f}",
                    step / floor, 1.5))
    for ours, ref, label in [("GeneralFormat", "GeneralToChars", "`FloatToStr`"),
                             ("FixedFormat", "FixedToChars", "`FloatToStrF` (5, 4)")]:
        ratio = b[ours]["time"] / b[ref]["time"]
        rows.append(row(f"{label} per value", fmt_time(b[ours]["time"]),
                        f"`std::to_chars` {fmt_time(b[ref]['time'])}", f"{ratio:.2f}",
                        ratio, 3))
    programs = dict((line.split()[0], line.split()[1:]) for line in startup if line.strip())
    for where, suffix, bare in [("Xvfb", "", "bare Qt window"),
                                ("Windows build under Wine, Xvfb", ".exe", "bare Win32 window")]:
        ours_ms, ours_kib = map(float, programs["pca-test" + suffix])
        bare_ms, bare_kib = map(float, programs["bare_window" + suffix])
        rows.append(row(f"start-up to a visible window ({where}, median of 10)",
                        f"{ours_ms:.0f} ms", f"{bare} {bare_ms:.0f} ms",
                        f"{ours_ms / bare_ms:.2f}", ours_ms / bare_ms, 1.2))
        rows.append(row(f"peak memory ({where})", f"{ours_kib / 1024:.1f} MiB",
                        f"{bare} {bare_kib / 1024:.1f} MiB", f"{ours_kib / bare_kib:.2f}",
                        ours_kib / bare_kib, 1.1))
    return rows + web_rows(web)


def table(context, b, startup, web):
    rows = bench_rows(b, startup, web)
    header = ("| what | ours | reference | ratio | target | met |\n"
              "|---|---|---|---|---|---|\n")
    return (f"Measured on {machine(context)}.\n\n" + header + "\n".join(rows) + "\n\n"
            "The floor of `Jacobi` is its rotation count times the latency of one "
            "rotation's dependent divide and square-root chain, measured in the same run. "
            f"Each time is the median of {b['RotationChain']['repetitions']} repetitions "
            "run in random order. A figure is compared with its target unrounded; one over "
            "it is marked **over**.\n")


def main():
    results, startup_file, web_file, out, readme = sys.argv[1:6]
    context, b = medians(results)
    with open(startup_file) as f, open(web_file) as w:
        text = table(context, b, f.readlines(), w.readlines())
    with open(out, "w") as f:
        f.write("# Benchmarks\n\nWritten by `make bench`.\n\n" + text)
    with open(readme) as f:
        content = f.read()
    content = re.sub(r"(<!-- benchmarks -->\n).*?(<!-- /benchmarks -->)",
                     lambda m: m.group(1) + text + m.group(2), content, flags=re.S)
    with open(readme, "w") as f:
        f.write(content)


if __name__ == "__main__":
    main()
