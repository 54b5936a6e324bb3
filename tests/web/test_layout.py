"""The form's controls where the form description puts them, one CSS pixel for
each of the form's pixels, with their captions and fonts. The table is written
out here, not taken from the program."""
from page import PageTest, boxes, main

# name: left, top, width (None: as wide as its text), height, caption
BUTTONS = {
    "BtnNew": (138, 8, 127, 25, "New"),
    "BtnInit": (95, 200, 211, 37, "1. Initial Variables"),
    "BtnPCA": (95, 244, 211, 37, "2. Calulate PCA"),
    "BtnInput": (95, 421, 211, 37, "3. Pattern "),
    "BtnDistance": (95, 475, 211, 37, "4. Distance"),
}
# name: left, top, caption, font pixels, bold, teal
LABELS = {
    "Label1": (48, 36, "x1", 13, True, False),
    "Label2": (150, 36, "x2", 13, True, False),
    "Label3": (252, 36, "x3", 13, True, False),
    "Label4": (354, 36, "x4", 13, True, False),
    "LblX1": (30, 150, "", 11, False, False),
    "LblX2": (144, 150, "", 11, False, False),
    "LblX3": (246, 150, "", 11, False, False),
    "LblX4": (348, 150, "", 11, False, False),
    "Label6": (15, 182, "Hint : x1 ~ x4 Edit박스에 숫자를 입력하여 변경 가능함", 11, True, True),
    "LblRoof": (313, 241, "", 11, True, False),
    "Label5": (184, 286, "Input", 13, True, False),
    "Label7": (69, 402, "Hint : Input Edit박스에 숫자를 입력하여 변경 가능함", 11, True, True),
}
GRID_CORNERS = {"EditX1": (12, 60), "EditX2": (114, 60), "EditX3": (216, 60),
                "EditX4": (318, 60), "EditY": (157, 310)}


class Layout(PageTest):
    def test_controls_sit_at_their_places(self):
        placed = self.driver.execute_script("""
            const form = document.getElementById('Form1').getBoundingClientRect();
            const placed = {};
            for (const c of document.querySelectorAll('#Form1 [id]')) {
                const r = c.getBoundingClientRect(), s = getComputedStyle(c);
                placed[c.id] = {box: [r.left - form.left, r.top - form.top, r.width, r.height],
                                text: c.tagName === 'INPUT' ? c.value : c.textContent,
                                font: [s.fontSize, s.fontWeight, s.color]};
            }
            placed.Form1 = [form.width, form.height];
            return placed;""")
        self.assertEqual(placed.pop("Form1"), [419, 522])
        self.assertEqual(len(placed), 63)
        for name, (left, top, width, height, caption) in BUTTONS.items():
            with self.subTest(name):
                self.assertEqual(placed[name]["box"], [left, top, width, height])
                self.assertEqual(placed[name]["text"], caption)
        for grid, (left, top) in GRID_CORNERS.items():
            for b, box in enumerate(boxes(grid)):
                with self.subTest(box):
                    self.assertEqual(placed[box]["box"],
                                     [left + 30 * (b % 3), top + 30 * (b // 3), 25, 21])
        for name, (left, top, caption, pixels, bold, teal) in LABELS.items():
            with self.subTest(name):
                self.assertEqual(placed[name]["box"][:2], [left, top])
                self.assertEqual(placed[name]["text"], caption)
                size, weight, colour = placed[name]["font"]
                self.assertEqual([size, weight], [f"{pixels}px", "700" if bold else "400"])
                self.assertEqual(colour == "rgb(0, 128, 128)", teal)
        # The marker is hidden: its style gives its place.
        self.assertEqual(self.driver.execute_script(
            "const s = document.getElementById('Shape1').style;"
            "return [s.left, s.top, s.width, s.height]"), ["340px", "167px", "49px", "13px"])

if __name__ == "__main__":
    main()
