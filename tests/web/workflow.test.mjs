// The workflow in an English browser: the controls after each step, the
// greys of the boxes and their text, the marker under the nearest pattern,
// and clicks made while the program is still starting.
import assert from "node:assert/strict";

import {contrast} from "./colours.mjs";
import {DEFAULT_INPUT, GRIDS, MARKER_LEFTS, boxes, pageSuite, patternSets} from "./page.mjs";

const DEFAULT_DISTANCES = ["518", "27", "633", "631"];

const grey = level => {
  const t = Math.trunc(Number(level));
  return `rgb(${t}, ${t}, ${t})`;
};

pageSuite("Workflow", {}, (page, test) => {
  test("the controls follow the workflow table", async t => {
    const none = ["", "", "", ""];
    // BtnInit, BtnPCA, the input grid, BtnInput, BtnDistance, marker shown,
    // LblRoof, LblX1 to LblX4, after each click.
    const steps = [
      [null, [false, false, false, false, false, false, "", none]],
      ["BtnNew", [true, false, false, false, false, false, "", none]],
      ["BtnInit", [true, true, false, false, false, false, "", none]],
      ["BtnPCA", [true, true, true, true, false, false, "Eigen Roof =142", none]],
      ["BtnInput", [true, true, true, true, true, false, "Eigen Roof =142", none]],
      ["BtnDistance", [true, true, true, true, true, true, "Eigen Roof =142", DEFAULT_DISTANCES]],
      // The distances stay until the next PCA run.
      ["BtnNew", [true, false, false, false, false, false, "", DEFAULT_DISTANCES]],
      ["BtnInit", [true, true, false, false, false, false, "", DEFAULT_DISTANCES]],
      ["BtnPCA", [true, true, true, true, false, false, "Eigen Roof =142", none]],
    ];
    for (const [k, [button, expected]] of steps.entries()) {
      await t.test(`${k}: after ${button || "the start"}`, async () => {
        if (button) await page.click(button);
        const c = await page.controls();
        const inputGrid = new Set(boxes("EditY").map(box => c[box].enabled));
        assert.equal(inputGrid.size, 1, "the input boxes differ");
        assert.deepEqual([
          c.BtnInit.enabled, c.BtnPCA.enabled, [...inputGrid][0], c.BtnInput.enabled,
          c.BtnDistance.enabled, c.Shape1.shown, c.LblRoof.text,
          [1, 2, 3, 4].map(k => c[`LblX${k}`].text)], expected);
        assert.ok(c.BtnNew.enabled);
        assert.ok(GRIDS.slice(0, 4).flatMap(boxes).every(box => c[box].enabled));
        // A disabled control looks it: other text than an enabled one.
        for (const stepButton of ["BtnInit", "BtnInput", "BtnDistance"])
          assert.equal(c[stepButton].colour === c.BtnNew.colour, c[stepButton].enabled, stepButton);
        if (!button) // no box painted yet
          assert.notEqual(c.EditY_1.colour, c.EditX1_1.colour);
      });
    }
    // Everything came with the page: no request after it loaded.
    assert.deepEqual(await page.evaluate(() =>
      performance.getEntriesByType("resource").map(e => e.name)), []);
  });

  test("the marker goes under the nearest pattern", async t => {
    const defaults = patternSets().default;
    await page.runPca(defaults);
    // The default input is nearest to x2; each training pattern is nearest
    // to itself.
    const inputs = [[DEFAULT_INPUT, 1], ...[0, 1, 2, 3].map(k => [defaults.slice(9 * k, 9 * k + 9), k])];
    for (const [texts, nearest] of inputs) {
      await t.test(`x${nearest + 1} nearest to ${texts.join(" ")}`, async () => {
        await page.typeGrid("EditY", texts);
        await page.click("BtnInput");
        assert.equal((await page.controls()).Shape1.shown, false);
        await page.click("BtnDistance");
        const c = await page.controls();
        assert.equal(c.Shape1.shown, true);
        assert.equal(c.Shape1.left, `${MARKER_LEFTS[nearest]}px`);
        const label = `LblX${nearest + 1}`;
        if (texts !== DEFAULT_INPUT) assert.equal(c[label].text, "0");
        // The answer in words, for a screen reader.
        assert.deepEqual(await page.evaluate(label => ["Shape1", label].map(id =>
          document.getElementById(id).getAttribute("aria-label")), label),
                         [`nearest: x${nearest + 1}`, `x${nearest + 1}: ${c[label].text}`]);
      });
    }
  });

  test("accepted boxes show their grey with readable text, dimmed when disabled", async () => {
    const fractional = patternSets().fractional;
    await page.click("BtnNew");
    await page.typeTraining(fractional);
    const before = await page.controls();
    assert.ok(GRIDS.flatMap(boxes).every(box => before[box].background === ""));
    await page.clickEnabled("BtnInit");
    await page.clickEnabled("BtnPCA");
    // Mid greys too, on which full black or white is least legible and a
    // dimmed text has the least room.
    const input = ["20", "244", "44", "246", "128", "244", "100", "255", "160"];
    await page.typeGrid("EditY", input);
    await page.click("BtnInput");
    const c = await page.controls();
    const typed = new Map([...GRIDS.slice(0, 4).flatMap(boxes).map((box, k) => [box, fractional[k]]),
                           ...boxes("EditY").map((box, k) => [box, input[k]])]);
    for (const [box, text] of typed) {
      assert.deepEqual([box, c[box].text, c[box].background], [box, text, grey(text)]);
      assert.ok(contrast(c[box].colour, c[box].background) >= 4.5, `${box}'s text is unreadable`);
    }
    // "255" whole in its box.
    const [scroll, client] = await page.evaluate(() => {
      const e = document.getElementById("EditY_8");
      return [e.scrollWidth, e.clientWidth];
    });
    assert.ok(scroll <= client, "255 does not fit its box");

    // New disables the painted input grid: its text dimmed on its grey, still
    // legible.
    await page.click("BtnNew");
    const dimmed = await page.controls();
    for (const box of boxes("EditY")) {
      const {enabled, background, colour} = dimmed[box];
      assert.deepEqual([box, enabled, background], [box, false, c[box].background]);
      const ratio = contrast(colour, background);
      assert.ok(ratio < contrast(c[box].colour, background) && ratio >= 3,
                `${box}: ${colour} on ${background}, ${ratio.toFixed(2)}:1`);
    }
  });

  test("clicks made while the program starts are handled once it runs", async () => {
    await page.open({holdStart: true});
    assert.equal(await page.programRunning(), false);
    await page.click("BtnNew");
    await page.evaluate(() => window.releaseProgram());
    await page.waitForProgram();
    await page.waitFor(async () => (await page.controls()).BtnInit.enabled, "New handled");
  });
});
