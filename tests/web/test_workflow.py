"""The workflow in an English browser: every pattern set typed and run gives
the fixture files, through each link and in the zip; the controls after each
step; the greys of the boxes; the marker under the nearest pattern; the
pictures of the files."""
import io
import re
import zipfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from page import (DEFAULT_INPUT, GRIDS, MARKER_LEFTS, RESULT_FILES, PageTest, boxes,
                  fixture, main, pattern_sets)

DEFAULT_DISTANCES = ["518", "27", "633", "631"]


def grey(level):
    t = int(float(level))
    return f"rgb({t}, {t}, {t})"


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(int(v)) for v in re.findall(r"\d+", rgb)[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted([luminance(a), luminance(b)], reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Workflow(PageTest):
    def run_pca(self, texts):
        self.click("BtnNew")
        self.type_training(texts)
        self.click("BtnInit")
        self.click("BtnPCA")

    def test_each_pattern_set_gives_the_fixture_files(self):
        for name, texts in pattern_sets().items():
            with self.subTest(name):
                self.run_pca(texts)
                rotations = fixture(name, "rotations.txt").decode().strip()
                self.assertEqual(self.controls()["LblRoof"]["text"], f"Eigen Roof ={rotations}")
                listed = self.listed_files()
                self.assertEqual([file for file, _ in listed], RESULT_FILES)
                for file, text in listed:
                    expected = fixture(name, file)
                    lines = expected.count(b"\n")
                    self.assertIn(f"{lines} line", text, file)
                    self.assertIn(str(len(expected)), text.replace(",", ""), file)
                for file, data in self.download_results().items():
                    self.assertEqual(data, fixture(name, file), file)
                archive = zipfile.ZipFile(io.BytesIO(
                    self.download(self.element("DownloadAll"), "pca-results.zip")))
                self.assertIsNone(archive.testzip(), "a member's CRC-32 is wrong")
                self.assertEqual(archive.namelist(), RESULT_FILES)
                for file in RESULT_FILES:
                    self.assertEqual(archive.read(file), fixture(name, file), file)

    def test_controls_follow_the_workflow_table(self):
        none = ["", "", "", ""]
        # BtnInit, BtnPCA, the input grid, BtnInput, BtnDistance, marker shown,
        # LblRoof, LblX1 to LblX4, after each click.
        steps = [
            (None, [False, False, False, False, False, False, "", none]),
            ("BtnNew", [True, False, False, False, False, False, "", none]),
            ("BtnInit", [True, True, False, False, False, False, "", none]),
            ("BtnPCA", [True, True, True, True, False, False, "Eigen Roof =142", none]),
            ("BtnInput", [True, True, True, True, True, False, "Eigen Roof =142", none]),
            ("BtnDistance", [True, True, True, True, True, True, "Eigen Roof =142",
                             DEFAULT_DISTANCES]),
            # The distances stay until the next PCA run.
            ("BtnNew", [True, False, False, False, False, False, "", DEFAULT_DISTANCES]),
            ("BtnInit", [True, True, False, False, False, False, "", DEFAULT_DISTANCES]),
            ("BtnPCA", [True, True, True, True, False, False, "Eigen Roof =142", none]),
        ]
        for button, expected in steps:
            with self.subTest(after=button):
                if button:
                    self.click(button)
                c = self.controls()
                input_grid = {c[box]["enabled"] for box in boxes("EditY")}
                self.assertEqual(len(input_grid), 1, "the input boxes differ")
                self.assertEqual([
                    c["BtnInit"]["enabled"], c["BtnPCA"]["enabled"], input_grid.pop(),
                    c["BtnInput"]["enabled"], c["BtnDistance"]["enabled"], c["Shape1"]["shown"],
                    c["LblRoof"]["text"], [c[f"LblX{k}"]["text"] for k in range(1, 5)]],
                    expected)
                self.assertTrue(c["BtnNew"]["enabled"])
                self.assertTrue(all(c[box]["enabled"] for g in GRIDS[:4] for box in boxes(g)))
                # A disabled control looks it: other text than an enabled one.
                for step_button in ["BtnInit", "BtnInput", "BtnDistance"]:
                    self.assertEqual(c[step_button]["colour"] == c["BtnNew"]["colour"],
                                     c[step_button]["enabled"], step_button)
                if button is None:  # no box painted yet
                    self.assertNotEqual(c["EditY_1"]["colour"], c["EditX1_1"]["colour"])
        # Everything came with the page: no request after it loaded.
        self.assertEqual(self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"), [])

    def test_marker_goes_under_the_nearest_pattern(self):
        defaults = pattern_sets()["default"]
        self.run_pca(defaults)
        # The default input is nearest to x2; each training pattern is nearest
        # to itself.
        inputs = [(DEFAULT_INPUT, 1)] + [(defaults[9 * k:9 * k + 9], k) for k in range(4)]
        for texts, nearest in inputs:
            with self.subTest(nearest=f"x{nearest + 1}", input=" ".join(texts)):
                self.type_grid("EditY", texts)
                self.click("BtnInput")
                self.assertFalse(self.controls()["Shape1"]["shown"])
                self.click("BtnDistance")
                c = self.controls()
                self.assertTrue(c["Shape1"]["shown"])
                self.assertEqual(c["Shape1"]["left"], f"{MARKER_LEFTS[nearest]}px")
                if texts is not DEFAULT_INPUT:
                    self.assertEqual(c[f"LblX{nearest + 1}"]["text"], "0")
                # The answer in words, for a screen reader.
                named = {element: self.driver.find_element(By.ID, element)
                         .get_attribute("aria-label")
                         for element in ["Shape1", f"LblX{nearest + 1}"]}
                self.assertEqual(named, {
                    "Shape1": f"nearest: x{nearest + 1}",
                    f"LblX{nearest + 1}":
                        f"x{nearest + 1}: {c[f'LblX{nearest + 1}']['text']}"})

    def test_accepted_boxes_show_their_grey_with_readable_text(self):
        fractional = pattern_sets()["fractional"]
        self.click("BtnNew")
        self.type_training(fractional)
        before = self.controls()
        self.assertTrue(all(before[box]["background"] == "" for g in GRIDS for box in boxes(g)))
        self.click("BtnInit")
        self.click("BtnPCA")
        self.click("BtnInput")
        c = self.controls()
        typed = dict(zip([box for g in GRIDS[:4] for box in boxes(g)], fractional))
        typed.update(zip(boxes("EditY"), DEFAULT_INPUT))
        for box, text in typed.items():
            with self.subTest(box=box, text=text):
                self.assertEqual(c[box]["text"], text)
                self.assertEqual(c[box]["background"], grey(text))
                self.assertGreaterEqual(contrast(c[box]["colour"], c[box]["background"]), 4.5)
        # "255" whole in its box
        width = self.driver.execute_script(
            "const e = document.getElementById('EditY_8'); return [e.scrollWidth, e.clientWidth]")
        self.assertLessEqual(width[0], width[1], "255 does not fit its box")

    def test_pictures_show_each_line_of_their_file(self):
        # The sweeping set's components are found out of order, so the sorted
        # files differ from the unsorted ones.
        self.run_pca(pattern_sets()["sweeping"])
        self.listed_files()
        components = len(fixture("sweeping", "FinalV.txt").splitlines()) // 9
        # Where each shape's line lies in its file, from the shape's name.
        place = {
            "Omega.txt": (r"row (\d), column (\d)", lambda r, c: 9 * (r - 1) + c - 1),
            "lamda.txt": (r"eigenvalue (\d)", lambda k: k - 1),
            "v.txt": (r"vector (\d), slot (\d)", lambda j, s: 9 * (s - 1) + j - 1),
            "FinalV.txt": (r"vector (\d), slot (\d)",
                           lambda j, s: components * (s - 1) + j - 1),
            "V_T.txt": (r"vector (\d), slot (\d)", lambda j, s: 9 * (j - 1) + s - 1),
        }
        place["lamda-S.txt"], place["v-S.txt"] = place["lamda.txt"], place["v.txt"]
        for file in RESULT_FILES:
            with self.subTest(file):
                lines = fixture("sweeping", file).decode().splitlines()
                position = RESULT_FILES.index(file) + 1
                item = self.driver.find_element(
                    By.CSS_SELECTOR, f"#ResultFileList > li:nth-child({position})")
                button = item.find_element(By.CSS_SELECTOR, "button.picture")
                button.click()
                names = self.driver.execute_script(
                    "return [...arguments[0].querySelectorAll('figure svg [aria-label]')]"
                    ".map(shape => shape.getAttribute('aria-label'))", item)
                pattern, line_of = place[file]
                shown = {}
                for name in names:
                    match = re.fullmatch(pattern + r": (\S+?)(, kept|, not kept)?", name)
                    self.assertIsNotNone(match, name)
                    *numbers, value, kept = match.groups()
                    shown[line_of(*map(int, numbers))] = value
                    if kept:
                        self.assertEqual(kept == ", kept", float(value) > 1.0, name)
                self.assertEqual(len(names), len(lines))
                self.assertEqual([shown.get(k) for k in range(len(lines))], lines)
                if names:
                    # The value named on hover, below the picture: the pointer
                    # on the largest shape, which a rounded position cannot miss.
                    shapes = item.find_elements(By.CSS_SELECTOR, "figure svg [aria-label]")
                    largest = max(range(len(shapes)), key=lambda k: shapes[k].size["width"]
                                  * shapes[k].size["height"])
                    ActionChains(self.driver).move_to_element(shapes[largest]).perform()
                    self.assertEqual(item.find_element(By.TAG_NAME, "figcaption").text,
                                     names[largest])
                button.click()
                self.assertFalse(item.find_element(By.TAG_NAME, "figure").is_displayed())


if __name__ == "__main__":
    main()
