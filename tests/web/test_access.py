"""The page for every reader: axe-core finds nothing at start, after a run with
every picture open, with each dialog open and on a phone (but the hints'
teal, the form's own, which more contrast and forced colours mend); the
page's order is the form's tab order, in a main landmark under the caption;
the Korean hints are marked Korean; a picture is one tab stop whose cells
the arrow keys walk; the answer is said once in words; the dialog keeps
taking Enter after a click on its backdrop; "How it works" is folded under
the form."""
import pathlib
import re

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page import GRIDS, RESULT_FILES, PageTest, boxes, main

AXE = pathlib.Path(__file__).resolve().parents[2] / "node_modules" / "axe-core" / "axe.min.js"
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"]
HINTS = {"#Label6", "#Label7"}  # teal on the button face, 4.18:1
DEFAULT_ANSWER = "x1: 518, x2: 27, x3: 633, x4: 631, nearest: x2"
TAB_CHAIN = ([box for grid in GRIDS[:4] for box in boxes(grid)]
             + ["BtnInit", "BtnNew", "BtnPCA", "BtnInput"] + boxes("EditY") + ["BtnDistance"])


class Access(PageTest):
    def violations(self):
        """axe's violations as (rule, element) pairs."""
        self.driver.execute_script(AXE.read_text())
        found = self.driver.execute_async_script(
            "axe.run(document, {runOnly: arguments[0]}).then(r => arguments[1](r.violations"
            ".flatMap(v => v.nodes.map(n => [v.id, n.target.join(' ')]))))", AXE_TAGS)
        return {tuple(v) for v in found}

    def run_to_distance(self):
        for button in ["BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"]:
            self.click(button)
        self.wait_for(lambda: self.controls()["Shape1"]["shown"], "the marker")

    def open_dialog(self, text):
        self.click("BtnNew")
        self.type_into("EditX1_1", text)
        self.click("BtnInit")
        return self.wait_for_dialog()

    def emulate(self, features):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia",
                        {"features": []})

    def test_axe_finds_nothing_but_the_hints_contrast(self):
        def run_with_pictures():
            self.run_to_distance()
            for button in self.driver.find_elements(By.CSS_SELECTOR, "button.picture"):
                button.click()
            self.click_summary()
            self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "figure svg")), 7)

        def phone():
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
            self.addCleanup(self.driver.execute_cdp_cmd,
                            "Emulation.clearDeviceMetricsOverride", {})
            self.setUp()
            run_with_pictures()

        states = {"at start": lambda: None, "after a run with every picture open":
                  run_with_pictures, "Invalid Inpout": lambda: self.open_dialog("300"),
                  "the error dialog": lambda: self.open_dialog("x" * 300), "on a phone": phone}
        for i, (state, reach) in enumerate(states.items()):
            with self.subTest(state):
                if i:
                    self.setUp()
                reach()
                contrast = {("color-contrast", hint) for hint in HINTS}
                self.assertEqual(self.violations() - contrast, set())

    def test_hints_reach_4_5_with_more_contrast_and_in_forced_colours(self):
        for features in [[{"name": "prefers-contrast", "value": "more"}],
                         [{"name": "forced-colors", "value": "active"}]]:
            with self.subTest(features[0]["name"]):
                self.emulate(features)
                self.setUp()
                self.assertEqual(self.violations(), set())

    def test_page_order_is_the_tab_order_in_a_main_landmark(self):
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('[tabindex]:not([tabindex=\"-1\"])').length"), 0)
        order = self.driver.execute_script(
            "return [...document.querySelectorAll('#Form1 button, #Form1 input')].map(e => e.id)")
        self.assertEqual(order, TAB_CHAIN)
        # Each label before the first control read after it: the grids'
        # captions before their boxes, the distances and the marker under the
        # grids, "Input" and its hint before the input's step.
        page = self.driver.execute_script(
            "return [...document.querySelectorAll('#Form1 [id]')].map(e => e.id)")
        for label, before in [("Label1", "EditX1_1"), ("LblX4", "BtnInit"),
                              ("Shape1", "BtnInit"), ("Label6", "BtnInit"),
                              ("Label5", "BtnInput"), ("Label7", "BtnInput")]:
            self.assertLess(page.index(label), page.index(before), label)
        self.assertGreater(page.index("LblX1"), page.index("EditX4_9"))
        landmarks = self.driver.execute_script("""
            const main = document.querySelectorAll('main');
            return [main.length, main[0].contains(document.getElementById('Form1')),
                    [...document.querySelectorAll('h1')].map(h => h.textContent)];""")
        self.assertEqual(landmarks, [1, True, [self.driver.title]])

    def test_hints_are_marked_korean(self):
        marked = self.driver.execute_script("""
            return [...document.querySelectorAll('#Form1 .label')]
                .filter(l => /[\\uac00-\\ud7a3]/.test(l.textContent))
                .map(l => [l.id, l.lang]);""")
        self.assertEqual(sorted(marked), [["Label6", "ko"], ["Label7", "ko"]])
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#Form1 [lang]').length"), 2)

    def test_a_picture_is_one_tab_stop_walked_with_the_arrow_keys(self):
        self.run_to_distance()
        item = self.driver.find_element(By.CSS_SELECTOR, "#ResultFileList > li:nth-child(3)")
        item.find_element(By.CSS_SELECTOR, "button.picture").click()  # v.txt, 9 vectors
        self.press(Keys.TAB)
        named = lambda: self.driver.execute_script(  # noqa: E731
            "return document.activeElement.getAttribute('aria-label')")
        # The rows are the patterns' rows: box 1 of vector 1 is slot 1, its
        # right-hand neighbour box 2 is slot 4 (slots run down the columns).
        cases = [([], "vector 1, slot 1"), ([Keys.ARROW_RIGHT], "vector 1, slot 4"),
                 ([Keys.ARROW_DOWN], "vector 1, slot 5"),
                 ([Keys.ARROW_RIGHT, Keys.ARROW_RIGHT], "vector 2, slot 2"),
                 ([Keys.ARROW_LEFT], "vector 1, slot 8"), ([Keys.END], "vector 9, slot 8"),
                 ([Keys.ARROW_DOWN, Keys.ARROW_DOWN], "vector 9, slot 9"),
                 ([Keys.HOME], "vector 1, slot 3"), ([Keys.ARROW_LEFT], "vector 1, slot 3"),
                 ([Keys.ARROW_UP], "vector 1, slot 2")]
        for keys, expected in cases:
            if keys:
                self.press(*keys)
            self.assertTrue(named().startswith(expected + ": "), (keys, named()))
        self.assertEqual(item.find_element(By.TAG_NAME, "figcaption").text, named())
        # The cell left with Tab is the one Shift+Tab comes back to.
        self.press(Keys.TAB)
        self.assertNotEqual(self.driver.execute_script(
            "return document.activeElement.getAttribute('role')"), "gridcell")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertTrue(named().startswith("vector 1, slot 2: "), named())
        roles = self.driver.execute_script("""
            const grid = arguments[0].querySelector('svg');
            return [grid.getAttribute('role'), grid.querySelectorAll('[role=row]').length,
                    grid.querySelectorAll('[role=gridcell]').length,
                    grid.querySelectorAll('[tabindex="0"]').length];""", item)
        self.assertEqual(roles, ["grid", 3, 81, 1])

    def spoken(self):
        return self.driver.find_element(By.ID, "Spoken").get_attribute("textContent")

    def test_the_answer_is_said_once_in_words(self):
        self.run_to_distance()
        self.wait_for(lambda: self.spoken() == DEFAULT_ANSWER, "the answer said")
        names = self.driver.execute_script("""
            return ['Shape1', 'LblX1', 'LblX2'].map(id => {
                const e = document.getElementById(id);
                return [e.getAttribute('role') || e.tagName, e.getAttribute('aria-label'),
                        e.getAttribute('aria-live')];
            });""")
        self.assertEqual(names, [["img", "nearest: x2", None], ["OUTPUT", "x1: 518", "off"],
                                 ["OUTPUT", "x2: 27", "off"]])
        # A new input: the marker's answer no longer shown is taken back.
        self.click("BtnInput")
        self.wait_for(lambda: "nearest" not in self.spoken(), "the answer taken back")
        self.assertEqual(self.element("Shape1").get_attribute("aria-label"), "nearest: none")
        self.click("BtnDistance")
        self.wait_for(lambda: self.spoken() == DEFAULT_ANSWER, "the answer said again")

    def test_dialog_takes_enter_after_a_click_on_its_backdrop(self):
        self.assertEqual(self.open_dialog("300"), ["Error", "Invalid Inpout"])
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(3, 3).click()
        actions.perform()
        self.assertEqual(self.focus()[0], "DialogOK")
        self.press(Keys.ENTER)
        self.wait_until_closed()
        self.wait_for(lambda: self.focus()[0] == "EditX1_1", "the box focused again")

    def click_summary(self):
        self.driver.find_element(By.CSS_SELECTOR, "#Help summary").click()

    def test_how_it_works_is_folded_under_the_form(self):
        help = self.element("Help")
        self.assertIsNone(help.get_attribute("open"))
        self.assertLess(self.element("Frame").rect["y"], help.rect["y"])
        self.click_summary()
        self.assertEqual(help.get_attribute("open"), "true")
        text = help.text
        captions = [self.element(b).text for b in
                    ["BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"]]
        for word in captions + RESULT_FILES + ["Picture", "Hint"]:
            self.assertIn(word, text)
        self.assertRegex(text, re.compile(r"can be changed by typing", re.I))


if __name__ == "__main__":
    main()
