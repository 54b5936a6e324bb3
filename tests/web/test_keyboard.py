"""The form with the keyboard alone: the tab order with disabled controls
skipped, Space and Enter on a button, Enter in a box, the boxes' names."""
from selenium import webdriver
from selenium.webdriver.common.keys import Keys

from page import GRIDS, PageTest, boxes, main

TRAINING = [box for grid in GRIDS[:4] for box in boxes(grid)]


class Keyboard(PageTest):
    def test_page_starts_in_box_1_of_x1_with_its_text_selected(self):
        self.assertEqual(self.focus(), ["EditX1_1", 0, 3])

    def tab_chain(self, count):
        """The focused control after each of `count` Tab presses from x1's box 1."""
        self.click("EditX1_1")
        chain = [self.focus()[0]]
        for _ in range(count):
            self.press(Keys.TAB)
            chain.append(self.focus()[0])
        return chain

    def test_tab_order_skips_disabled_controls(self):
        full = TRAINING + ["BtnInit", "BtnNew", "BtnPCA", "BtnInput"] + boxes("EditY") + [
            "BtnDistance"]
        cases = [([], TRAINING + ["BtnNew"]),
                 (["BtnNew"], TRAINING + ["BtnInit", "BtnNew"]),
                 (["BtnNew", "BtnInit", "BtnPCA", "BtnInput"], full)]
        for i, (clicks, expected) in enumerate(cases):
            with self.subTest(after=clicks):
                if i:  # the page as it starts: setUp loaded it for the first
                    self.setUp()
                for button in clicks:
                    self.click(button)
                chain = self.tab_chain(len(expected))
                self.assertEqual(chain[:-1], expected)
                # Past the last control, none of the disabled ones either.
                self.assertNotIn(chain[-1], set(full) - set(expected))

    def test_space_and_enter_press_a_button_and_enter_in_a_box_does_nothing(self):
        self.click("EditX4_9")
        self.press(Keys.TAB)
        self.assertEqual(self.focus()[0], "BtnNew")
        self.press(Keys.SPACE)
        self.wait_for(lambda: self.controls()["BtnInit"]["enabled"], "New pressed by Space")
        webdriver.ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.focus()[0], "BtnInit")
        self.press(Keys.ENTER)
        self.wait_for(lambda: self.controls()["BtnPCA"]["enabled"], "1 pressed by Enter")

        self.driver.execute_script("window.notReloaded = true")
        before = self.controls()
        for box in ["EditX1_1", "EditX4_9"]:
            self.click(box)
            self.press(Keys.ENTER)
        self.assertEqual(self.controls(), before)
        self.assertTrue(self.driver.execute_script("return window.notReloaded === true"))

    def test_boxes_carry_their_accessible_names(self):
        names = self.driver.execute_script(
            "return [...document.querySelectorAll('#Form1 input')].map("
            "b => [b.id, b.getAttribute('aria-label')])")
        expected = [[box, f"{title}, box {b}"]
                    for grid, title in zip(GRIDS, ["x1", "x2", "x3", "x4", "Input"])
                    for b, box in enumerate(boxes(grid), 1)]
        self.assertEqual(sorted(names), sorted(expected))


if __name__ == "__main__":
    main()
