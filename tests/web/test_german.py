"""A German browser: the files carry its decimal comma, and a box takes one."""
from page import RESULT_FILES, PageTest, fixture, main, pattern_sets


class GermanBrowser(PageTest):
    language = "de-DE"

    def test_browser_is_german(self):
        self.assertEqual(self.driver.execute_script("return navigator.language"), "de-DE")

    def test_files_have_the_decimal_comma(self):
        self.click("BtnNew")
        self.type_training(pattern_sets()["default"])
        self.click("BtnInit")
        self.click("BtnPCA")
        self.listed_files()
        files = self.download_results()
        self.assertIn(b"153522,04079048\r\n", files["lamda.txt"])
        # The values need no thousands separator: a point in the English file
        # is a comma here, nothing else changes.
        for name in RESULT_FILES:
            self.assertEqual(files[name], fixture("default", name).replace(b".", b","), name)

    def test_a_box_takes_the_decimal_comma(self):
        self.click("BtnNew")
        self.type_into("EditX1_1", "12,5")
        self.type_into("EditX1_2", "12.5")
        self.click("BtnInit")
        # The point is no separator here: box 2, slot 3, is refused.
        self.assertEqual(self.wait_for_dialog(),
                         ["Error", 'x1, box 2: "12.5" is not a valid number'])
        self.assertEqual(self.controls()["EditX1_1"]["background"], "rgb(12, 12, 12)")


if __name__ == "__main__":
    main()
