// A phone's screen, 360 x 740 CSS pixels: the whole form in view, and a tap
// works as a click.
import assert from "node:assert/strict";

import {pageSuite} from "./page.mjs";

pageSuite("Phone", {phone: true, needs: ["phone", "touch"]}, (page, test) => {
  test("the form fits the width", async t => {
    const [width, height, scroll] = await page.evaluate(() =>
      [innerWidth, innerHeight, document.documentElement.scrollWidth]);
    // A page wider than the screen would be zoomed out to a wider viewport.
    assert.equal(width, 360, "the page is wider than the screen");
    assert.ok(scroll <= width, "the page scrolls sideways");
    const rects = await page.evaluate(() =>
      [...document.querySelectorAll("#Form1 [id]")].filter(e => !e.hidden).map(e => {
        const r = e.getBoundingClientRect();
        return [e.id, r.left, r.top, r.right, r.bottom];
      }));
    assert.equal(rects.length, 62); // all but the hidden marker
    await t.test("every control in view", () => {
      for (const [name, left, top, right, bottom] of rects)
        assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height,
                  `${name} at ${[left, top, right, bottom]}`);
    });
    // Scaled, not cut: the controls keep their proportions.
    const placed = Object.fromEntries(rects.map(([name, ...r]) => [name, r]));
    const [news, init] = [placed.BtnNew, placed.BtnInit];
    assert.ok(Math.abs((news[2] - news[0]) / (init[2] - init[0]) - 127 / 211) < 0.005);
  });

  test("a tap presses a button", async () => {
    await page.tap("BtnNew");
    await page.waitFor(async () => (await page.controls()).BtnInit.enabled, "New pressed by a tap");
  });
});
