"""Narrow screens and zoom: at 400 % zoom of a 1280 px window (320 CSS px,
with a scroll bar) the page does not scroll sideways; on a 360 px phone a
dialog with a long text wraps it and stays on the screen; pinch zoom stays
allowed."""
from page import PageTest, main, pattern_sets
from test_folder import FOLDER


class NarrowTest(PageTest):
    def screen(self, width, height, scale, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.setUp()

    def widths(self):
        return self.driver.execute_script("""
            const html = document.documentElement;
            return [innerWidth, html.clientWidth, html.scrollWidth, html.scrollHeight];""")

    def test_no_sideways_scrolling_at_400_percent(self):
        self.screen(320, 256, 4, False)
        # The form is fitted again in the frame after the scroll bar came.
        self.wait_for(lambda: self.widths()[2] <= self.widths()[1], "the form fitted")
        window, client, scrolled, height = self.widths()
        self.assertEqual(window, 320)
        self.assertLess(client, window, "no scroll bar: the page is not taller than the window")
        self.assertGreater(height, 256)
        self.assertLessEqual(scrolled, client)
        self.assertFalse(self.element("StartError").is_displayed())
        # The result list and the help, made and opened later, fit too.
        self.click("BtnNew")
        self.click("BtnInit")
        self.click("BtnPCA")
        self.listed_files()
        self.driver.find_element("css selector", "#Help summary").click()
        self.wait_for(lambda: self.widths()[2] <= client, "the page within the window")

    def test_a_dialog_with_a_long_text_stays_on_a_phone_screen(self):
        self.screen(360, 740, 2, True)
        # A refused write names the folder, here one long word.
        self.driver.execute_script(FOLDER.replace("name: 'results'", "name: 'r' + 'e'.repeat(150)"),
                                   "Omega.txt")
        self.click("BtnNew")
        self.type_training(pattern_sets()["default"])
        self.click("BtnInit")
        self.click("BtnPCA")
        self.listed_files()
        self.click("SaveIntoFolder")
        caption, text = self.wait_for_dialog()
        self.assertIn("e" * 150, text)
        left, right, width, scrolled, text_width, text_box = self.driver.execute_script("""
            const r = document.getElementById('MessageDialog').getBoundingClientRect();
            const text = document.getElementById('DialogText');
            return [r.left, r.right, innerWidth, document.documentElement.scrollWidth,
                    text.scrollWidth, text.clientWidth];""")
        self.assertEqual(width, 360)
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(right, width)
        self.assertLessEqual(scrolled, width)
        self.assertLessEqual(text_width, text_box, "the text runs out of the dialog")

    def test_pinch_zoom_is_allowed(self):
        viewport = self.driver.execute_script(
            "return document.querySelector('meta[name=viewport]').content")
        settings = dict(part.strip().split("=") for part in viewport.split(","))
        self.assertNotIn(settings.get("user-scalable", "yes"), ["no", "0"])
        self.assertGreaterEqual(float(settings.get("maximum-scale", 5)), 5)


if __name__ == "__main__":
    main()
