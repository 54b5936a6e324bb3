"""The two dialogs: "Invalid Inpout" and the error of a text that is not a
number. Each is modal, the handler going on only once it is closed, and the
focus then goes back to the box, its text selected."""
from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.keys import Keys

from page import PageTest, main


class Dialogs(PageTest):
    def close_dialog(self, way):
        if way == "click":
            self.click("DialogOK")
        else:
            self.press(way)

    def test_invalid_inpout_waits_for_its_ok_then_selects_the_box(self):
        for i, way in enumerate(["click", Keys.ENTER, Keys.SPACE, Keys.ESCAPE]):
            with self.subTest(close=repr(way)):
                if i:  # the page as it starts: setUp loaded it for the first
                    self.setUp()
                self.click("BtnNew")
                self.type_into("EditX1_5", "300")
                self.type_into("EditX3_1", "-0.001")
                self.click("BtnInit")
                self.assertEqual(self.wait_for_dialog(), ["Error", "Invalid Inpout"])
                # The handler waits: x1 is read up to its box 5 (slots run down
                # the columns: boxes 1, 4, 7, 2), x2 not yet.
                c = self.controls()
                self.assertEqual(c["EditX1_2"]["background"], "rgb(251, 251, 251)")
                self.assertEqual(c["EditX1_5"]["background"], "")
                self.assertEqual(c["EditX2_1"]["background"], "")
                self.assertFalse(c["BtnPCA"]["enabled"])
                with self.assertRaises(ElementClickInterceptedException):
                    self.click("BtnNew")

                self.close_dialog(way)
                # x2 read, then x3's first box refused.
                self.wait_for(lambda: self.controls()["EditX2_9"]["background"], "x2 read")
                self.assertEqual(self.dialog(), ["Error", "Invalid Inpout"])
                c = self.controls()
                self.assertEqual(c["EditX2_1"]["background"], "rgb(10, 10, 10)")
                self.assertEqual(c["EditX3_1"]["background"], "")
                self.assertFalse(c["BtnPCA"]["enabled"])

                self.close_dialog(way)
                self.wait_until_closed()
                self.wait_for(lambda: self.controls()["EditX4_9"]["background"], "x4 read")
                self.assertEqual(self.focus(), ["EditX3_1", 0, len("-0.001")])
                self.assertEqual(self.controls()["EditX4_9"]["background"], "rgb(235, 235, 235)")
                # Refused values leave "2. Calulate PCA" disabled.
                self.assertFalse(self.controls()["BtnPCA"]["enabled"])

    def test_text_that_is_not_a_number_ends_the_step(self):
        # Box 3 of x2 is its slot 6 and box 7 of the input its slot 2: the
        # boxes of the slots before are read and painted, the rest are not.
        cases = [("BtnInit", "EditX2_3", "abc", 'x2, box 3: "abc" is not a valid number',
                  ["EditX1_9", "EditX2_1", "EditX2_8"], ["EditX2_6", "EditX2_9", "EditX3_1"],
                  "BtnPCA"),
                 ("BtnInput", "EditY_7", "", "Input, box 7: the box is empty",
                  ["EditY_1", "EditY_4"], ["EditY_2", "EditY_9"], "BtnDistance")]
        for i, (button, box, text, message, read, unread, next_step) in enumerate(cases):
            with self.subTest(box=box, text=text):
                if i:  # the page as it starts: setUp loaded it for the first
                    self.setUp()
                self.click("BtnNew")
                if button == "BtnInput":
                    self.click("BtnInit")
                    self.click("BtnPCA")
                self.type_into(box, text)
                self.click(button)
                self.assertEqual(self.wait_for_dialog(), ["Error", message])
                self.close_dialog("click")
                self.wait_until_closed()
                # The handler goes on after the dialog has closed.
                self.wait_for(lambda: self.focus()[0] == box, f"{box} focused")
                self.assertEqual(self.focus(), [box, 0, len(text)])
                c = self.controls()
                self.assertTrue(all(c[b]["background"] for b in read), read)
                self.assertEqual([c[b]["background"] for b in unread], [""] * len(unread))
                self.assertFalse(c[next_step]["enabled"])


if __name__ == "__main__":
    main()
