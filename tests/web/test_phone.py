"""A phone-sized window, 360 x 740: the whole form in view, and a tap works as
a click."""
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

from page import PageTest, main


class PhoneWindow(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # A headless window is at least 500 wide; the phone's screen is
        # emulated, with its touch input.
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})

    def test_form_fits_the_width(self):
        screen, width, height, scroll = self.driver.execute_script(
            "return [screen.width, innerWidth, innerHeight, document.documentElement.scrollWidth]")
        self.assertEqual(screen, 360)
        # A page wider than the screen would be zoomed out to a wider viewport.
        self.assertEqual(width, 360, "the page is wider than the screen")
        self.assertLessEqual(scroll, width, "the page scrolls sideways")
        rects = self.driver.execute_script("""
            return [...document.querySelectorAll('#Form1 [id]')].filter(e => !e.hidden).map(e => {
                const r = e.getBoundingClientRect();
                return [e.id, r.left, r.top, r.right, r.bottom];
            });""")
        self.assertEqual(len(rects), 62)  # all but the hidden marker
        for name, left, top, right, bottom in rects:
            with self.subTest(name):
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(right, width)
                self.assertLessEqual(bottom, height)
        # Scaled, not cut: the grids keep their proportions.
        placed = {r[0]: r[1:] for r in rects}
        new, init = placed["BtnNew"], placed["BtnInit"]
        self.assertAlmostEqual((new[2] - new[0]) / (init[2] - init[0]), 127 / 211, places=2)

    def test_tap_presses_a_button(self):
        new = self.element("BtnNew")
        actions = ActionBuilder(self.driver,
                                mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(new).pointer_down().pointer_up()
        actions.perform()
        self.wait_for(lambda: self.controls()["BtnInit"]["enabled"], "New pressed by a tap")


if __name__ == "__main__":
    main()
