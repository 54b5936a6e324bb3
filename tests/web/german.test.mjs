// A German browser: the files carry its decimal comma, a box takes one, and
// the pictures read it.
import assert from "node:assert/strict";

import {RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";
import {checkPictures} from "./pictures.mjs";

// The values need no thousands separator: a point in the English file is a
// comma here, nothing else changes.
const german = file => fixture("default", file).toString().replaceAll(".", ",");

pageSuite("German browser", {language: "de-DE"}, (page, test) => {
  test("the browser is German", async () => {
    assert.equal(await page.evaluate(() => navigator.language), "de-DE");
  });

  test("a box takes the decimal comma", async () => {
    await page.click("BtnNew");
    await page.typeInto("EditX1_1", "12,5");
    await page.typeInto("EditX1_2", "12.5");
    await page.click("BtnInit");
    // The point is no separator here: box 2, slot 3, is refused.
    assert.deepEqual(await page.waitForDialog(),
                     ["Error", 'x1, box 2: "12.5" is not a valid number']);
    assert.equal((await page.controls()).EditX1_1.background, "rgb(12, 12, 12)");
    await page.click("DialogOK");
    await page.waitUntilClosed();
  });

  test("the pictures read the decimal comma", async () => {
    await page.runPca(patternSets().default);
    await page.listedFiles();
    await checkPictures(page, Object.fromEntries(RESULT_FILES.map(f => [f, german(f)])), ",");
  });

  // Last: after a download, headless Firefox may take no Enter on a button.
  test("the files have the decimal comma", async () => {
    await page.runPca(patternSets().default);
    await page.listedFiles();
    const files = await page.downloadResults();
    assert.ok(files["lamda.txt"].includes("153522,04079048\r\n"));
    for (const name of RESULT_FILES)
      assert.equal(files[name].toString(), german(name), name);
  });
});
