"""Every function of the program that is on the stack while a handler waits
(for the dialog, for a folder's write) must be one that Asyncify instruments,
that is, one that platform/web/waiting-functions.json names: an unlisted one
would not be resumed. Each way the program waits is taken here; at each wait
the page's stack is read, and its WebAssembly frames, named through the
symbol map the page was linked with (PCA_WEB_SYMBOLS), are matched with the
list as Binaryen matches it."""
import json
import os
import pathlib
import re

from page import PageTest, main, pattern_sets
from test_folder import FOLDER

LIST = pathlib.Path(__file__).resolve().parents[2] / "platform" / "web" / "waiting-functions.json"
SYMBOLS = pathlib.Path(os.environ.get("PCA_WEB_SYMBOLS", "build/web/pca-test.html.symbols"))

# The stack of every call of the scripts that the program waits for.
RECORD = """
window.waits = [];
Error.stackTraceLimit = Infinity;
for (const [object, name] of [[PageDialog, 'show'], [PageResults, 'writeIntoFolder']]) {
    const original = object[name];
    object[name] = (...args) => {
        waits.push(name + '\\n' + new Error().stack);
        return original(...args);
    };
}
"""


def symbols():
    """Function index to name; the map writes some characters as \\xx."""
    names = {}
    for line in SYMBOLS.read_text().splitlines():
        index, name = line.split(":", 1)
        names[int(index)] = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    return names


def instrumented(name, patterns):
    """A name matches a pattern whole, its * standing for any text.
    Emscripten's dynCall_* only pass their arguments on to a function of the
    table, which Asyncify calls again with them as it resumes: they keep
    nothing to be resumed."""
    return name.startswith("dynCall_") or any(re.fullmatch(".*".join(map(re.escape, p.split("*"))), name) for p in patterns)


class Waiting(PageTest):
    def setUp(self):
        super().setUp()
        self.driver.execute_script(RECORD)
        self.driver.execute_script(FOLDER, "v-S.txt")

    def close(self):
        self.wait_for_dialog()
        self.click("DialogOK")
        self.wait_until_closed()

    def test_every_function_on_a_waiting_stack_is_listed(self):
        self.click("BtnNew")
        # "Invalid Inpout", then a text that is no number, in both grid steps.
        for step, box in [("BtnInit", "EditX1_1"), ("BtnInput", "EditY_1")]:
            if step == "BtnInput":
                self.type_training(pattern_sets()["default"])
                self.click("BtnInit")
                self.wait_for(lambda: self.controls()["BtnPCA"]["enabled"], "BtnPCA enabled")
                self.click("BtnPCA")
                self.wait_for(lambda: self.controls()["BtnInput"]["enabled"], "the PCA step")
            for text in ["256", "x"]:
                self.type_into(box, text)
                self.click(step)
                self.close()
            self.type_into(box, "0")
        # The listed files into a folder just chosen, refused at v-S.txt; then
        # a run's files saved into it, refused there too.
        self.click("SaveIntoFolder")
        self.close()
        self.click("BtnPCA")
        self.close()

        waits = self.driver.execute_script("return waits")
        kinds = [w.split("\n", 1)[0] for w in waits]
        self.assertEqual(kinds.count("show"), 6, kinds)
        self.assertEqual(kinds.count("writeIntoFolder"), 2 * 5, kinds)
        names, patterns = symbols(), json.loads(LIST.read_text())
        for wait in waits:
            frames = [names[int(i)] for i in re.findall(r"wasm-function\[(\d+)\]", wait)]
            # The stack is read whole, from the function the page called in.
            self.assertTrue({"page_button_clicked", "page_save_listed_files"} & set(frames),
                            wait)
            for name in frames:
                self.assertTrue(instrumented(name, patterns),
                                f"{name} waits but is not in {LIST.name}")


if __name__ == "__main__":
    main()
