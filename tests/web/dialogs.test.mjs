// The two dialogs: "Invalid Inpout" and the error of a text that is not a
// number. Each is modal, the handler going on only once it is closed, and the
// focus then goes back to the box, its text selected.
import assert from "node:assert/strict";

import {PNG} from "pngjs";

import {pageSuite} from "./page.mjs";

// The error sign's red, #d32f2f.
const SIGN = [211, 47, 47];

// Where the dialog's screenshot has the error sign's red: the pixels' count
// and the width and height they span, in CSS pixels.
async function signIn(page) {
  const [box, scale] = await page.evaluate(() => {
    const r = document.getElementById("MessageDialog").getBoundingClientRect();
    return [[r.left, r.top, r.right, r.bottom], devicePixelRatio];
  });
  const shot = PNG.sync.read(await page.engine.screenshot());
  const [left, top, right, bottom] = box.map(v => Math.round(v * scale));
  let count = 0, x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
  for (let y = Math.max(0, top); y < Math.min(shot.height, bottom); ++y) {
    for (let x = Math.max(0, left); x < Math.min(shot.width, right); ++x) {
      const at = 4 * (y * shot.width + x);
      if (SIGN.every((c, k) => Math.abs(shot.data[at + k] - c) <= 24)) {
        ++count;
        [x0, x1, y0, y1] = [Math.min(x0, x), Math.max(x1, x), Math.min(y0, y), Math.max(y1, y)];
      }
    }
  }
  return {count, width: (x1 - x0 + 1) / scale, height: (y1 - y0 + 1) / scale};
}

pageSuite("Dialogs", {}, (page, test) => {
  async function closeDialog(way) {
    if (way === "click") await page.click("DialogOK");
    else await page.press(way);
  }

  test("Invalid Inpout waits for its OK, then selects the box", async t => {
    for (const [i, way] of ["click", "Enter", " ", "Escape"].entries()) {
      await t.test(`closed by ${JSON.stringify(way)}`, async () => {
        if (i) await page.open(); // the page as it starts: the suite opened it for the first
        await page.click("BtnNew");
        await page.typeInto("EditX1_5", "300");
        await page.typeInto("EditX3_1", "-0.001");
        await page.click("BtnInit");
        assert.deepEqual(await page.waitForDialog(), ["Error", "Invalid Inpout"]);
        // The handler waits: x1 is read up to its box 5 (slots run down the
        // columns: boxes 1, 4, 7, 2), x2 not yet.
        let c = await page.controls();
        assert.equal(c.EditX1_2.background, "rgb(251, 251, 251)");
        assert.equal(c.EditX1_5.background, "");
        assert.equal(c.EditX2_1.background, "");
        assert.equal(c.BtnPCA.enabled, false);
        if (way === "click") {
          // A click beside the dialog, on New, reaches nothing behind it.
          await page.click("BtnNew");
          assert.deepEqual(await page.dialog(), ["Error", "Invalid Inpout"]);
          assert.deepEqual(await page.controls(), c);
        }

        await closeDialog(way);
        // x2 read, then x3's first box refused.
        await page.waitFor(async () => (await page.controls()).EditX2_9.background, "x2 read");
        assert.deepEqual(await page.dialog(), ["Error", "Invalid Inpout"]);
        c = await page.controls();
        assert.equal(c.EditX2_1.background, "rgb(10, 10, 10)");
        assert.equal(c.EditX3_1.background, "");
        assert.equal(c.BtnPCA.enabled, false);

        await closeDialog(way);
        await page.waitUntilClosed();
        await page.waitFor(async () => (await page.controls()).EditX4_9.background, "x4 read");
        await page.waitForFocus(["EditX3_1", 0, "-0.001".length]);
        c = await page.controls();
        assert.equal(c.EditX4_9.background, "rgb(235, 235, 235)");
        // Refused values leave "2. Calulate PCA" disabled.
        assert.equal(c.BtnPCA.enabled, false);
      });
    }
  });

  test("an error shows the error sign, a message none", async () => {
    await page.click("BtnNew");
    await page.typeInto("EditX1_1", "300");
    await page.click("BtnInit");
    assert.deepEqual(await page.waitForDialog(), ["Error", "Invalid Inpout"]);
    assert.equal((await signIn(page)).count, 0, "Invalid Inpout has the error sign");
    await page.click("DialogOK");
    await page.waitUntilClosed();
    await page.typeInto("EditX1_1", "abc");
    await page.click("BtnInit");
    assert.deepEqual(await page.waitForDialog(), ["Error", 'x1, box 1: "abc" is not a valid number']);
    // A red disc 30 pixels across, the white cross on it.
    const sign = await signIn(page);
    assert.ok(sign.count > 400 && Math.abs(sign.width - 30) <= 3 && Math.abs(sign.height - 30) <= 3,
              `the error sign: ${JSON.stringify(sign)}`);
  });

  test("a text that is not a number ends the step", async t => {
    // Box 3 of x2 is its slot 6 and box 7 of the input its slot 2: the boxes
    // of the slots before are read and painted, the rest are not.
    const cases = [
      {button: "BtnInit", box: "EditX2_3", text: "abc",
       message: 'x2, box 3: "abc" is not a valid number',
       read: ["EditX1_9", "EditX2_1", "EditX2_8"], unread: ["EditX2_6", "EditX2_9", "EditX3_1"],
       next: "BtnPCA"},
      {button: "BtnInput", box: "EditY_7", text: "", message: "Input, box 7: the box is empty",
       read: ["EditY_1", "EditY_4"], unread: ["EditY_2", "EditY_9"], next: "BtnDistance"},
    ];
    for (const [i, {button, box, text, message, read, unread, next}] of cases.entries()) {
      await t.test(`${box} holding ${JSON.stringify(text)}`, async () => {
        if (i) await page.open();
        await page.click("BtnNew");
        if (button === "BtnInput") {
          await page.click("BtnInit");
          await page.click("BtnPCA");
        }
        await page.typeInto(box, text);
        await page.click(button);
        assert.deepEqual(await page.waitForDialog(), ["Error", message]);
        await page.click("DialogOK");
        await page.waitUntilClosed();
        // The handler resumes after the dialog has closed, and only then
        // gives the box the focus.
        await page.waitForFocus([box, 0, text.length]);
        const c = await page.controls();
        assert.ok(read.every(b => c[b].background), `${read} painted`);
        assert.deepEqual(unread.map(b => c[b].background), unread.map(() => ""));
        assert.equal(c[next].enabled, false);
      });
    }
  });
});
