// Saving into a folder, where the browser lets a page keep one. Headless
// Chromium has the folder picker but no user to pick, so the picker here
// hands the page a folder kept in the page's memory (folders.mjs).
import assert from "node:assert/strict";

import {ENGINE, RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";
import {missing} from "./engines/index.mjs";
import {contrast} from "./colours.mjs";
import {installFolder} from "./folders.mjs";

const files = (set, names) => Object.fromEntries(names.map(f => [f, [...fixture(set, f)]]));

pageSuite("Folder", {}, (page, test) => {
  const saved = () => page.evaluate(() => window.saved);

  test("a browser without a folder picker offers none", {skip: !missing(ENGINE, ["folderPicker"])},
       async () => {
         await page.runPca(patternSets().default);
         await page.listedFiles();
         assert.equal(await page.evaluate(() => {
           const button = document.getElementById("SaveIntoFolder");
           return button === null || button.hidden;
         }), true);
       });

  const picker = {skip: missing(ENGINE, ["folderPicker"])};

  test("the listed files, then each run's, go into the folder", picker, async () => {
    await page.evaluate(installFolder, null);
    await page.runPca(patternSets().default);
    await page.listedFiles();
    await page.click("SaveIntoFolder");
    await page.waitFor(async () => Object.keys(await saved()).length === 7, "seven files in the folder");
    assert.equal(await page.evaluate(() => document.getElementById("FolderName").textContent),
                 "Saving into results");
    assert.deepEqual(await saved(), files("default", RESULT_FILES));
    // The next run replaces each file whole.
    await page.runPca(patternSets().sweeping);
    await page.waitFor(async () => String((await saved())["V_T.txt"]) ===
                       String([...fixture("sweeping", "V_T.txt")]), "the second run's last file");
    assert.deepEqual(await saved(), files("sweeping", RESULT_FILES));
  });

  test("a refused file is reported and ends the run", picker, async () => {
    await page.evaluate(installFolder, "v.txt");
    const refused = ["Error", 'Could not save "v.txt" in results: the folder is read-only'];
    const before = ["Omega.txt", "lamda.txt"];
    // The files listed when the folder is chosen go there at once.
    await page.runPca(patternSets().default);
    await page.listedFiles();
    await page.click("SaveIntoFolder");
    assert.deepEqual(await page.waitForDialog(), refused);
    await page.click("DialogOK");
    await page.waitUntilClosed();
    assert.deepEqual(await saved(), files("default", before));
    // A run after a match: the files before it are written, none after it,
    // the step ends after the rotation count and the matching is shut.
    await page.click("BtnInput");
    await page.click("BtnDistance");
    const painted = (await page.controls()).EditY_1;
    await page.evaluate(() => { window.saved = {}; });
    await page.click("BtnNew");
    await page.typeTraining(patternSets().sweeping);
    await page.click("BtnInit");
    await page.click("BtnPCA");
    assert.deepEqual(await page.waitForDialog(), refused);
    await page.click("DialogOK");
    await page.waitUntilClosed();
    assert.deepEqual(await saved(), files("sweeping", before));
    const c = await page.controls();
    assert.equal(c.LblRoof.text, `Eigen Roof =${fixture("sweeping", "rotations.txt").toString().trim()}`);
    assert.deepEqual(["EditY_1", "BtnInput", "BtnDistance"].map(n => c[n].enabled), [false, false, false]);
    assert.equal(c.Shape1.shown, false);
    assert.deepEqual([1, 2, 3, 4].map(k => c[`LblX${k}`].text), ["", "", "", ""]);
    // A disabled painted box keeps its grey and dims its text.
    const dimmed = c.EditY_1;
    assert.equal(dimmed.background, painted.background);
    const ratio = contrast(dimmed.colour, dimmed.background);
    assert.ok(ratio < contrast(painted.colour, painted.background) && ratio >= 3, `${ratio}:1`);
    // The list holds this run's files up to the refused one, which can still
    // be downloaded, and none of the run before.
    const listed = await page.listedFiles(3);
    assert.deepEqual(listed.map(([name]) => name), [...before, "v.txt"]);
    for (const [name, text] of listed)
      assert.ok(text.includes(`${fixture("sweeping", name).length} bytes`), `${name}: ${text}`);
  });
});
