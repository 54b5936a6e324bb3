// The form with the keyboard alone: the tab order with disabled controls
// skipped, Space and Enter on a button, Enter in a box, the boxes' names.
import assert from "node:assert/strict";

import {GRIDS, boxes, pageSuite} from "./page.mjs";

const TRAINING = GRIDS.slice(0, 4).flatMap(boxes);

pageSuite("Keyboard", {}, (page, test) => {
  test("starts in box 1 of x1 with its text selected", async () => {
    assert.deepEqual(await page.focus(), ["EditX1_1", 0, 3]);
  });

  // The focused control after each of `count` Tab presses from x1's box 1.
  async function tabChain(count) {
    await page.click("EditX1_1");
    const chain = [(await page.focus())[0]];
    for (let k = 0; k < count; ++k) {
      await page.press("Tab");
      chain.push((await page.focus())[0]);
    }
    return chain;
  }

  test("Tab walks the form's order, skipping disabled controls", async t => {
    const full = [...TRAINING, "BtnInit", "BtnNew", "BtnPCA", "BtnInput", ...boxes("EditY"),
                  "BtnDistance"];
    const cases = [[[], [...TRAINING, "BtnNew"]],
                   [["BtnNew"], [...TRAINING, "BtnInit", "BtnNew"]],
                   [["BtnNew", "BtnInit", "BtnPCA", "BtnInput"], full]];
    for (const [i, [clicks, expected]] of cases.entries()) {
      await t.test(`after ${clicks.join(", ") || "the start"}`, async () => {
        if (i) await page.open();
        for (const button of clicks) await page.click(button);
        const chain = await tabChain(expected.length);
        assert.deepEqual(chain.slice(0, -1), expected);
        // Past the last control, none of the disabled ones either.
        const disabled = full.filter(name => !expected.includes(name));
        assert.ok(!disabled.includes(chain.at(-1)), `${chain.at(-1)} is disabled`);
      });
    }
  });

  test("Space and Enter press a button, Enter in a box does nothing", async () => {
    await page.click("EditX4_9");
    await page.press("Tab");
    assert.equal((await page.focus())[0], "BtnNew");
    await page.press(" ");
    await page.waitFor(async () => (await page.controls()).BtnInit.enabled, "New pressed by Space");
    await page.chord(["Shift"], "Tab");
    assert.equal((await page.focus())[0], "BtnInit");
    await page.press("Enter");
    await page.waitFor(async () => (await page.controls()).BtnPCA.enabled, "1 pressed by Enter");

    await page.evaluate(() => { window.notReloaded = true; });
    const before = await page.controls();
    for (const box of ["EditX1_1", "EditX4_9"]) {
      await page.click(box);
      await page.press("Enter");
    }
    assert.deepEqual(await page.controls(), before);
    assert.equal(await page.evaluate(() => window.notReloaded === true), true);
  });

  test("the boxes carry their accessible names", async () => {
    const named = await page.accessibility("#Form1 input");
    const expected = GRIDS.flatMap((grid, g) => boxes(grid).map((box, b) => ({
      id: box, name: `${["x1", "x2", "x3", "x4", "Input"][g]}, box ${b + 1}`, role: "textbox",
    })));
    const byId = list => [...list].sort((a, b) => a.id.localeCompare(b.id));
    assert.deepEqual(byId(named), byId(expected));
  });
});
