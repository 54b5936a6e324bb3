"""Saving into a folder. Headless Chromium has the folder picker but no user
to pick, so the picker here hands the page a folder kept in the page's memory,
with the same calls as a real one; a name in `refused` is refused as a
read-only folder refuses a new file."""
from page import RESULT_FILES, PageTest, fixture, main, pattern_sets
from test_workflow import contrast

FOLDER = """
window.saved = {};
window.refused = arguments[0];
const folder = {
    kind: 'directory', name: 'results',
    async getFileHandle(name, options) {
        if (name === refused)
            throw new DOMException('the folder is read-only', 'NoModificationAllowedError');
        return {kind: 'file', name, async createWritable() {
            const parts = [];
            return {async write(data) { parts.push(...new Uint8Array(data)); },
                    async close() { saved[name] = parts; }};
        }};
    },
};
window.showDirectoryPicker = async () => folder;
"""


class Folder(PageTest):
    def saved(self):
        return {name: bytes(data)
                for name, data in self.driver.execute_script("return saved").items()}

    def run_pca(self, name):
        self.click("BtnNew")
        self.type_training(pattern_sets()[name])
        self.click("BtnInit")
        self.click("BtnPCA")

    def test_listed_files_then_each_run_go_into_the_folder(self):
        self.driver.execute_script(FOLDER, None)
        self.run_pca("default")
        self.listed_files()
        self.click("SaveIntoFolder")
        self.wait_for(lambda: len(self.saved()) == 7, "seven files in the folder")
        self.assertEqual(self.element("FolderName").text, "Saving into results")
        self.assertEqual(self.saved(), {f: fixture("default", f) for f in RESULT_FILES})
        # The next run replaces each file whole.
        self.run_pca("sweeping")
        self.wait_for(lambda: self.saved()["V_T.txt"] == fixture("sweeping", "V_T.txt"),
                      "the second run's last file")
        self.assertEqual(self.saved(), {f: fixture("sweeping", f) for f in RESULT_FILES})

    def test_a_refused_file_is_reported_and_ends_the_run(self):
        self.driver.execute_script(FOLDER, "v.txt")
        refused = ["Error", 'Could not save "v.txt" in results: the folder is read-only']
        before = ["Omega.txt", "lamda.txt"]
        # The files listed when the folder is chosen go there at once.
        self.run_pca("default")
        self.listed_files()
        self.click("SaveIntoFolder")
        self.assertEqual(self.wait_for_dialog(), refused)
        self.click("DialogOK")
        self.wait_until_closed()
        self.assertEqual(self.saved(), {f: fixture("default", f) for f in before})
        # A run after a match: the files before it are written, none after it,
        # the step ends after the rotation count and the matching is shut.
        self.click("BtnInput")
        self.click("BtnDistance")
        painted = self.controls()["EditY_1"]
        self.driver.execute_script("saved = {}")
        self.click("BtnPCA")
        self.assertEqual(self.wait_for_dialog(), refused)
        self.click("DialogOK")
        self.wait_until_closed()
        self.assertEqual(self.saved(), {f: fixture("default", f) for f in before})
        c = self.controls()
        self.assertEqual(c["LblRoof"]["text"], "Eigen Roof =142")
        self.assertEqual([c[n]["enabled"] for n in ["EditY_1", "BtnInput", "BtnDistance"]],
                         [False, False, False])
        self.assertFalse(c["Shape1"]["shown"])
        # A disabled painted box keeps its grey and dims its text.
        dimmed = c["EditY_1"]
        self.assertEqual(dimmed["background"], painted["background"])
        self.assertLess(contrast(dimmed["colour"], dimmed["background"]),
                        contrast(painted["colour"], painted["background"]))
        self.assertGreaterEqual(contrast(dimmed["colour"], dimmed["background"]), 3)
        self.assertEqual([c[f"LblX{k}"]["text"] for k in range(1, 5)], [""] * 4)

if __name__ == "__main__":
    main()
