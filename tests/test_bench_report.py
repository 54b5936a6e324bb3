#!/usr/bin/python3
"""The benchmark report's comparison of each figure with its target."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools"))
import bench_report  # noqa: E402


class WithinTarget(unittest.TestCase):
    def test_a_figure_up_to_its_limit_meets_it(self):
        for figure, limit, mark in [(1.21, 1.5, "yes"), (1.5, 1.5, "yes"),
                                    (1.5001, 1.5, "**over**"), (1.71, 1.5, "**over**"),
                                    (76.0, 100, "yes"), (117.0, 100, "**over**")]:
            self.assertEqual(bench_report.within_target(figure, limit), mark, (figure, limit))

    def test_rows_compare_their_own_figure(self):
        # The PCA step over its target and Jacobi within it; in Chromium the
        # paint ratio and the click within, in Firefox both over, in WebKit
        # both at their limits; Lighthouse's desktop scores all 100 but the
        # hints' contrast, its mobile best practices short; the size over:
        # each row marked by the figure it shows.
        web = ["jacobi_native_ns 10000", "jacobi_wasm_ns 12100", "pca_native_ns 2000000",
               "pca_wasm_ns 3420000", "paint_page_ms_chromium 50.0", "paint_bare_ms_chromium 45.0",
               "click_pca_ms_chromium 0.70", "paint_page_ms_firefox 30.0",
               "paint_bare_ms_firefox 20.0", "click_pca_ms_firefox 2.6",
               "paint_page_ms_webkit 12.0", "paint_bare_ms_webkit 10.0", "click_pca_ms_webkit 2.5",
               "lighthouse_desktop_accessibility 95", "lighthouse_desktop_best_practices 100",
               "lighthouse_desktop_seo 100", "lighthouse_desktop_accessibility_but_hints 100",
               "lighthouse_mobile_accessibility 95", "lighthouse_mobile_best_practices 96",
               "lighthouse_mobile_seo 100", "lighthouse_mobile_accessibility_but_hints 100",
               "page_gzip_bytes 120000"]
        rows = bench_report.web_rows(web)
        cells = [[cell.strip() for cell in r.strip("|").split("|")] for r in rows]
        self.assertEqual([c[3:] for c in cells],
                         [["1.21", "≤ 1.5", "yes"], ["1.71", "≤ 1.5", "**over**"],
                          ["1.11", "≤ 1.2", "yes"], ["", "≤ 2.5 ms", "yes"],
                          ["1.50", "≤ 1.2", "**over**"], ["", "≤ 2.5 ms", "**over**"],
                          ["1.20", "≤ 1.2", "yes"], ["", "≤ 2.5 ms", "yes"],
                          ["", "all 100 but the hints' teal", "yes"],
                          ["", "all 100 but the hints' teal", "**over**"],
                          ["", "≤ 100 KB", "**over**"]])
        self.assertEqual(cells[-3][1], "95, 100, 100")
        self.assertEqual(cells[-2][1], "95, 96, 100")

    def test_every_target_row_of_the_table_is_compared(self):
        # Jacobi on the default patterns is over its floor's target though it
        # is within 1.1 of nothing else; the general format and the Windows
        # build's memory (1.102, shown as 1.10) are over theirs.
        def result(time, rotations=None):
            return {"time": time, "rotations": rotations, "repetitions": 12}
        b = {"RotationChain": result(4260), "JacobiDefault9": result(6850, 142),
             "EigenDefault9": result(3750), "JacobiRandom9": result(8360, 197),
             "EigenRandom9": result(3620), "PcaStep": result(1.82e6),
             "PcaStepFileFloor": result(1.71e6), "GeneralFormat": result(210),
             "GeneralToChars": result(64), "FixedFormat": result(90), "FixedToChars": result(46)}
        for n in (16, 32, 64, 128):
            b[f"JacobiSymmetric/{n}"] = result(n ** 3 * 10, n * n)
            b[f"EigenSymmetric/{n}"] = result(n ** 2.3 * 10)
        startup = ["pca-test 85 34611", "bare_window 79 33382", "pca-test.exe 447 27648",
                   "bare_window.exe 428 25088"]
        web = ["jacobi_native_ns 10000", "jacobi_wasm_ns 12100", "pca_native_ns 2000000",
               "pca_wasm_ns 2600000", "page_gzip_bytes 78000"]
        for engine in ("chromium", "firefox", "webkit"):
            web += [f"paint_page_ms_{engine} 50.0", f"paint_bare_ms_{engine} 45.0",
                    f"click_pca_ms_{engine} 1.5"]
        for preset in ("desktop", "mobile"):
            web += [f"lighthouse_{preset}_{category} 100" for category in
                    ("accessibility", "best_practices", "seo", "accessibility_but_hints")]
        marks = [r.strip("|").split("|")[5].strip()
                 for r in bench_report.bench_rows(b, startup, web)]
        self.assertEqual([m for m in marks if m], ["**over**", "yes", "yes", "**over**", "yes",
                                                  "yes", "yes", "yes", "**over**", "yes", "yes"]
                         + ["yes"] * 8 + ["yes"])

    def test_a_row_without_a_target_is_not_marked(self):
        self.assertEqual(bench_report.row("growth", "n^2.93", "Eigen n^2.33"),
                         "| growth | n^2.93 | Eigen n^2.33 |  |  |  |")


if __name__ == "__main__":
    unittest.main()
