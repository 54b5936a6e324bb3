#!/usr/bin/python3
"""The page's numbers for the benchmark table, measured side by side:
web_bench.py NATIVE_STEP_TIMES WASM_STEP_TIMES PAGE SHELL BARE_PAGE
The bare page, BARE_PAGE, is written here: the page's shell (its template,
SHELL) with bare.js in place of the form's markup and of the page's scripts.
Prints "name value" lines: the Jacobi and PCA steps natively and in
WebAssembly under node (ns a call, the median of three alternating runs of
each), the time from navigation to the form painted for the page and the bare
page (ms, median of 10), and the page's gzipped size (bytes).
"""
import gzip
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import paint_time  # noqa: E402


def step_times(command):
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return {name: float(value) for name, value in (line.split() for line in out.splitlines())}


def main():
    native, wasm, page, shell, bare = sys.argv[1:6]
    script = (pathlib.Path(__file__).parent / "bare.js").read_text()
    form = ('<div id="Window"><div id="Caption"></div><div id="Form1"></div></div>\n'
            f"<script>\n{script}</script>")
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
    painted = paint_time.measure(10, [page, bare])
    print(f"paint_page_ms {painted[0]:.1f}")
    print(f"paint_bare_ms {painted[1]:.1f}")
    print(f"page_gzip_bytes {len(gzip.compress(pathlib.Path(page).read_bytes(), 9))}")


if __name__ == "__main__":
    main()
