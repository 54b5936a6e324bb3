#!/usr/bin/python3
"""The page's numbers for the benchmark table, measured side by side:
web_bench.py NATIVE_STEP_TIMES WASM_STEP_TIMES PAGE SHELL LAYOUT_TABLE BARE_PAGE
The bare page, BARE_PAGE, is written here: the page's shell (its template,
SHELL) with bare.js, after the form's table (LAYOUT_TABLE, the JSON the build
writes from tests/LayoutTable.h), in place of the form's markup and of the
page's scripts. Prints "name value" lines: the Jacobi and PCA steps natively
and in WebAssembly under node (ns a call, the median of three alternating
runs of each); in Chromium, Firefox and WebKit the time from navigation to
the form painted for the page and the bare page and from a click on
"2. Calulate PCA" to the rotation count (page_times.mjs); Lighthouse's
scores (lighthouse.mjs); the page's gzipped size (bytes).
"""
import gzip
import pathlib
import statistics
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent


def step_times(command):
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return {name: float(value) for name, value in (line.split() for line in out.splitlines())}


def node(script, *arguments):
    """The lines a node script of this folder prints."""
    return subprocess.run(["/usr/bin/node", str(HERE / script), *arguments], check=True,
                          capture_output=True, text=True).stdout


def main():
    native, wasm, page, shell, layout, bare = sys.argv[1:7]
    script = (HERE / "bare.js").read_text()
    form = ('<div id="Window"><div id="Caption"></div><div id="Form1"></div></div>\n'
            f"<script>\nconst LayoutTable = {pathlib.Path(layout).read_text()};\n{script}</script>")
    pathlib.Path(bare).write_text(pathlib.Path(shell).read_text().replace(
        "{{{ CAPTION }}}", "PCA Test").replace("{{{ FORM }}}", form).replace("{{{ START }}}", "")
        .replace("{{{ FACTS }}}", "{}").replace("{{{ SCRIPT }}}", ""))
    runs = {"native": [], "wasm": []}
    for _ in range(3):
        runs["native"].append(step_times([native]))
        runs["wasm"].append(step_times(["/usr/bin/node", "--no-experimental-fetch", wasm]))
    for build, results in runs.items():
        for step in ("jacobi", "pca"):
            print(f"{step}_{build}_ns {statistics.median(r[step] for r in results):.1f}")
    print(node("page_times.mjs", "10", page, bare), end="")
    print(node("lighthouse.mjs", page), end="")
    print(f"page_gzip_bytes {len(gzip.compress(pathlib.Path(page).read_bytes(), 9))}")


if __name__ == "__main__":
    main()
