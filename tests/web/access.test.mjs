// The page for every reader: axe-core finds nothing at start, after a run
// with every picture open, with each dialog open and on a phone (but the
// hints' teal, the form's own, which more contrast and forced colours mend);
// the page's order is the form's tab order, in a main landmark under the
// caption; the Korean hints are marked Korean; a picture is one tab stop
// whose cells the arrow keys walk; the answer is said once in words; the
// dialog keeps taking Enter after a click on its backdrop; "How it works" is
// folded under the form.
import assert from "node:assert/strict";

import {BUTTONS, GRIDS, RESULT_FILES, boxes, pageSuite} from "./page.mjs";

const HINTS = ["#Label6", "#Label7"]; // teal on the button face, 4.18:1
const DEFAULT_ANSWER = "x1: 518, x2: 27, x3: 633, x4: 631, nearest: x2";
const TAB_CHAIN = [...GRIDS.slice(0, 4).flatMap(boxes), "BtnInit", "BtnNew", "BtnPCA", "BtnInput",
                   ...boxes("EditY"), "BtnDistance"];

// axe's violations as "rule element" strings, the hints' contrast left out
// unless `all`.
async function violations(page, all = false) {
  const found = (await page.axe()).flatMap(v => v.nodes.map(n => `${v.id} ${n.target.join(" ")}`));
  return found.filter(v => all || !HINTS.some(hint => v === `color-contrast ${hint}`));
}

async function openDialog(page, text) {
  await page.click("BtnNew");
  await page.typeInto("EditX1_1", text);
  await page.click("BtnInit");
  return page.waitForDialog();
}

async function runWithPictures(page) {
  await page.runToDistance();
  for (const file of RESULT_FILES)
    await page.clickOn(`#ResultFileList > li:has(a[download="${file}"]) button.picture`);
  await page.clickOn("#Help summary");
  assert.equal(await page.evaluate(() => document.querySelectorAll("figure svg").length), 7);
}

const spoken = page => page.evaluate(() => document.getElementById("Spoken").textContent);
const focusedName = page => page.evaluate(() => document.activeElement.getAttribute("aria-label"));

pageSuite("Access", {}, (page, test) => {
  test("axe finds nothing but the hints' contrast", async t => {
    const states = {
      "at start": async () => {},
      "after a run with every picture open": () => runWithPictures(page),
      "Invalid Inpout": () => openDialog(page, "300"),
      "the error dialog": () => openDialog(page, "x".repeat(300)),
    };
    for (const [i, [state, reach]] of Object.entries(states).entries()) {
      await t.test(state, async () => {
        if (i) await page.open();
        await reach();
        assert.deepEqual(await violations(page), []);
      });
    }
  });

  test("the page's order is the tab order, in a main landmark", async () => {
    assert.equal(await page.evaluate(() =>
      document.querySelectorAll('[tabindex]:not([tabindex="-1"])').length), 0);
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll("#Form1 button, #Form1 input")].map(e => e.id)), TAB_CHAIN);
    // Each label before the first control read after it: the grids'
    // captions before their boxes, the distances and the marker under the
    // grids, "Input" and its hint before the input's step.
    const order = await page.evaluate(() =>
      [...document.querySelectorAll("#Form1 [id]")].map(e => e.id));
    for (const [label, before] of [["Label1", "EditX1_1"], ["LblX4", "BtnInit"],
                                   ["Shape1", "BtnInit"], ["Label6", "BtnInit"],
                                   ["Label5", "BtnInput"], ["Label7", "BtnInput"]])
      assert.ok(order.indexOf(label) < order.indexOf(before), `${label} after ${before}`);
    assert.ok(order.indexOf("LblX1") > order.indexOf("EditX4_9"));
    assert.deepEqual(await page.evaluate(() => {
      const main = document.querySelectorAll("main");
      return [main.length, main[0].contains(document.getElementById("Form1")),
              [...document.querySelectorAll("h1")].map(h => h.textContent), document.title];
    }), [1, true, ["PCA Test"], "PCA Test"]);
  });

  test("the hints are marked Korean", async () => {
    assert.deepEqual(await page.evaluate(() => [
      [...document.querySelectorAll("#Form1 .label")]
        .filter(l => /[\uac00-\ud7a3]/.test(l.textContent)).map(l => [l.id, l.lang]),
      document.querySelectorAll("#Form1 [lang]").length]),
    [[["Label6", "ko"], ["Label7", "ko"]], 2]);
  });

  test("a picture is one tab stop, walked with the arrow keys", async () => {
    await page.runToDistance();
    const item = '#ResultFileList > li:has(a[download="v.txt"])'; // 9 vectors
    await page.clickOn(`${item} button.picture`);
    await page.press("Tab");
    // The rows are the patterns' rows: box 1 of vector 1 is slot 1, its
    // right-hand neighbour box 2 is slot 4 (slots run down the columns).
    const cases = [[[], "vector 1, slot 1"], [["ArrowRight"], "vector 1, slot 4"],
                   [["ArrowDown"], "vector 1, slot 5"],
                   [["ArrowRight", "ArrowRight"], "vector 2, slot 2"],
                   [["ArrowLeft"], "vector 1, slot 8"], [["End"], "vector 9, slot 8"],
                   [["ArrowDown", "ArrowDown"], "vector 9, slot 9"],
                   [["Home"], "vector 1, slot 3"], [["ArrowLeft"], "vector 1, slot 3"],
                   [["ArrowUp"], "vector 1, slot 2"]];
    for (const [keys, expected] of cases) {
      await page.press(...keys);
      const name = await focusedName(page);
      assert.ok(name?.startsWith(`${expected}: `), `${keys}: ${name}`);
    }
    assert.equal(await page.evaluate(item => document.querySelector(`${item} figcaption`).textContent,
                                     item), await focusedName(page));
    // The cell left with Tab is the one Shift+Tab comes back to.
    await page.press("Tab");
    assert.notEqual(await page.evaluate(() => document.activeElement.getAttribute("role")),
                    "gridcell");
    await page.chord(["Shift"], "Tab");
    assert.ok((await focusedName(page))?.startsWith("vector 1, slot 2: "));
    assert.deepEqual(await page.evaluate(item => {
      const grid = document.querySelector(`${item} svg`);
      return [grid.getAttribute("role"), grid.querySelectorAll("[role=row]").length,
              grid.querySelectorAll("[role=gridcell]").length,
              grid.querySelectorAll('[tabindex="0"]').length];
    }, item), ["grid", 3, 81, 1]);
  });

  test("the answer is said once in words", async () => {
    await page.runToDistance();
    await page.waitFor(async () => (await spoken(page)) === DEFAULT_ANSWER, "the answer said");
    assert.deepEqual(await page.evaluate(() => ["Shape1", "LblX1", "LblX2"].map(id => {
      const e = document.getElementById(id);
      return [e.getAttribute("role") || e.tagName, e.getAttribute("aria-label"),
              e.getAttribute("aria-live")];
    })), [["img", "nearest: x2", null], ["OUTPUT", "x1: 518", "off"], ["OUTPUT", "x2: 27", "off"]]);
    // As axe reckons them, as a screen reader hears them.
    assert.deepEqual(Object.fromEntries((await page.accessibility("#Shape1, #LblX2")).map(
      ({id, name, role}) => [id, [name, role]])), {Shape1: ["nearest: x2", "img"],
                                                    LblX2: ["x2: 27", "status"]});
    // A new input: the marker's answer no longer shown is taken back.
    await page.click("BtnInput");
    await page.waitFor(async () => !(await spoken(page)).includes("nearest"), "the answer taken back");
    assert.equal(await page.evaluate(() =>
      document.getElementById("Shape1").getAttribute("aria-label")), "nearest: none");
    await page.click("BtnDistance");
    await page.waitFor(async () => (await spoken(page)) === DEFAULT_ANSWER, "the answer said again");
  });

  test("the dialog takes Enter after a click on its backdrop", async () => {
    assert.deepEqual(await openDialog(page, "300"), ["Error", "Invalid Inpout"]);
    await page.clickAt(3, 3);
    assert.equal((await page.focus())[0], "DialogOK");
    await page.press("Enter");
    await page.waitUntilClosed();
    await page.waitFor(async () => (await page.focus())[0] === "EditX1_1", "the box focused again");
  });

  test("How it works is folded under the form", async () => {
    const help = () => page.evaluate(() => {
      const help = document.getElementById("Help");
      return {open: help.open, top: help.getBoundingClientRect().top, text: help.innerText,
              frame: document.getElementById("Frame").getBoundingClientRect().top};
    });
    const folded = await help();
    assert.equal(folded.open, false);
    assert.ok(folded.frame < folded.top);
    await page.clickOn("#Help summary");
    const opened = await help();
    assert.equal(opened.open, true);
    const captions = await page.evaluate(buttons =>
      buttons.map(b => document.getElementById(b).textContent.trim()), BUTTONS);
    for (const word of [...captions, ...RESULT_FILES, "Picture", "Hint"])
      assert.ok(opened.text.includes(word), word);
    assert.match(opened.text, /can be changed by typing/i);
  });
});

pageSuite("Access on a phone", {phone: true, needs: ["phone"]}, (page, test) => {
  test("axe finds nothing but the hints' contrast after a run with every picture open",
       async () => {
         await runWithPictures(page);
         assert.deepEqual(await violations(page), []);
       });
});

// The hints, teal on the button face, reach 4.5:1 where the user asks for
// more contrast, and in forced colours.
for (const [name, options] of [["more contrast", {contrast: "more", needs: ["contrast"]}],
                               ["forced colours", {forcedColours: true, needs: ["forcedColours"]}]]) {
  pageSuite(`Access with ${name}`, options, (page, test) => {
    test("axe finds nothing, the hints' contrast neither", async () => {
      assert.deepEqual(await violations(page, true), []);
    });
  });
}
