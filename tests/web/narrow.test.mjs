// Narrow screens and zoom: at 400 % zoom of a 1280 px window (320 CSS px,
// with a scroll bar) the page does not scroll sideways; on a 360 px phone a
// dialog with a long text wraps it and stays on the screen; pinch zoom stays
// allowed.
import assert from "node:assert/strict";

import {folderScript} from "./folders.mjs";
import {pageSuite, patternSets} from "./page.mjs";

const widths = page => page.evaluate(() => {
  const html = document.documentElement;
  return [innerWidth, html.clientWidth, html.scrollWidth, html.scrollHeight];
});

pageSuite("400 % zoom", {zoom: {width: 320, height: 256, scale: 4}, needs: ["zoom"]}, (page, test) => {
  test("no sideways scrolling", async () => {
    // The form is fitted again in the frame after the scroll bar came.
    await page.waitFor(async () => {
      const [, client, scrolled] = await widths(page);
      return scrolled <= client;
    }, "the form fitted");
    const [window, client, scrolled, height] = await widths(page);
    assert.equal(window, 320);
    assert.ok(client < window, "no scroll bar: the page is not taller than the window");
    assert.ok(height > 256);
    assert.ok(scrolled <= client);
    assert.equal(await page.evaluate(() => document.getElementById("StartError").hidden), true);
    // The result list and the help, made and opened later, fit too.
    for (const button of ["BtnNew", "BtnInit", "BtnPCA"]) await page.clickEnabled(button);
    await page.listedFiles();
    await page.clickOn("#Help summary");
    await page.waitFor(async () => (await widths(page))[2] <= client, "the page within the window");
  });
});

pageSuite("Phone dialogs", {phone: true, needs: ["phone"]}, (page, test) => {
  test("a dialog with a long text stays on the screen", async () => {
    // A refused write names the folder, here one long word.
    await page.open({before: folderScript("Omega.txt", `r${"e".repeat(150)}`)});
    await page.runPca(patternSets().default);
    await page.listedFiles();
    await page.click("SaveIntoFolder");
    const [, text] = await page.waitForDialog();
    assert.ok(text.includes("e".repeat(150)), text);
    const [left, right, width, scrolled, textWidth, textBox] = await page.evaluate(() => {
      const r = document.getElementById("MessageDialog").getBoundingClientRect();
      const text = document.getElementById("DialogText");
      return [r.left, r.right, innerWidth, document.documentElement.scrollWidth,
              text.scrollWidth, text.clientWidth];
    });
    assert.equal(width, 360);
    assert.ok(left >= 0 && right <= width, `the dialog from ${left} to ${right}`);
    assert.ok(scrolled <= width);
    assert.ok(textWidth <= textBox, "the text runs out of the dialog");
  });
});

pageSuite("Zoom", {}, (page, test) => {
  test("pinch zoom is allowed", async () => {
    const viewport = await page.evaluate(() =>
      document.querySelector("meta[name=viewport]").content);
    const settings = Object.fromEntries(viewport.split(",").map(part => part.trim().split("=")));
    assert.ok(!["no", "0"].includes(settings["user-scalable"] ?? "yes"), viewport);
    assert.ok(Number(settings["maximum-scale"] ?? 5) >= 5, viewport);
  });
});
