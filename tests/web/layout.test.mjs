// The form's controls where the form's table (tests/LayoutTable.h) puts them,
// one CSS pixel for each of the form's pixels, with their captions, states,
// default texts and fonts, and the text drawn in the form's face.
import assert from "node:assert/strict";

import {layoutTable, pageSuite} from "./page.mjs";

const table = layoutTable();
const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;

// The form's face is "MS Sans Serif", then Liberation Sans, which has its
// widths; this machine has the second, and for the hints' Hangul NanumGothic
// (Debian's fonts-liberation2 and fonts-nanum).
const FORM_FACES = ["MS Sans Serif", "Liberation Sans"];
const FACES = "'Liberation Sans', NanumGothic";

pageSuite("Layout", {}, (page, test) => {
  test("every control sits at its place with its caption, state and font", async t => {
    const placed = await page.evaluate(() => {
      const form = document.getElementById("Form1").getBoundingClientRect();
      const placed = {};
      for (const c of document.querySelectorAll("#Form1 [id]")) {
        const r = c.getBoundingClientRect(), s = getComputedStyle(c);
        placed[c.id] = {box: [r.left - form.left, r.top - form.top, r.width, r.height],
                        text: c.tagName === "INPUT" ? c.value : c.textContent,
                        enabled: !c.disabled,
                        font: [s.fontSize, s.fontWeight, s.color]};
      }
      const marker = document.getElementById("Shape1").style;
      placed.Shape1.style = [marker.left, marker.top, marker.width, marker.height,
                             marker.backgroundColor];
      placed.Form1 = [form.width, form.height];
      return placed;
    });
    assert.deepEqual(placed.Form1, [419, 522]);
    delete placed.Form1;
    assert.equal(Object.keys(placed).length, 63);
    await t.test("buttons", () => {
      for (const {name, left, top, width, height, caption, enabled} of table.buttons)
        assert.deepEqual([name, placed[name].box, placed[name].text, placed[name].enabled],
                         [name, [left, top, width, height], caption, enabled]);
    });
    await t.test("boxes", () => {
      for (const {name, left, tops, enabled, defaults} of table.grids) {
        for (let b = 0; b < 9; ++b) {
          const box = placed[`${name}_${b + 1}`];
          assert.deepEqual([name, b + 1, box.box, box.text, box.enabled],
                           [name, b + 1, [left + 30 * (b % 3), tops[Math.floor(b / 3)], 25, 21],
                            defaults[b], enabled]);
        }
      }
    });
    await t.test("labels", () => {
      for (const {name, left, top, caption, pixels, bold, teal} of table.labels) {
        const [size, weight, colour] = placed[name].font;
        assert.deepEqual([name, placed[name].box.slice(0, 2), placed[name].text, size, weight],
                         [name, [left, top], caption, `${pixels}px`, bold ? "700" : "400"]);
        assert.equal(colour === "rgb(0, 128, 128)", teal, `${name} teal`);
      }
    });
    await t.test("marker", () => {
      // Hidden, its style gives its place and fill.
      const {left, top, width, height, fill} = table.marker;
      assert.deepEqual(placed.Shape1.style,
                       [`${left}px`, `${top}px`, `${width}px`, `${height}px`, rgb(fill)]);
      assert.equal(placed.Shape1.box[2], 0, "the marker is shown");
    });
  });

  test("captions are drawn in the form's face", async t => {
    await t.test("the form's faces first", async () => {
      const families = await page.evaluate(() => [...document.querySelectorAll("#Form1 [id]")]
        .map(c => [c.id, getComputedStyle(c).fontFamily]));
      for (const [name, family] of families)
        assert.deepEqual([name, family.split(",").slice(0, 2).map(f => f.trim().replace(/^["']|["']$/g, ""))],
                         [name, FORM_FACES]);
    });
    // Each caption's drawn width against the same text in the form's faces:
    // a control in the page's own sans-serif face is some pixels off.
    const widths = await page.evaluate(faces => {
      const probe = document.createElement("span");
      probe.style.cssText = `position: absolute; white-space: nowrap; font-family: ${faces}`;
      document.body.append(probe);
      const drawn = [];
      for (const c of document.querySelectorAll("#Form1 button, #Form1 .label")) {
        if (!c.textContent.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(c);
        const s = getComputedStyle(c);
        probe.style.fontSize = s.fontSize;
        probe.style.fontWeight = s.fontWeight;
        probe.textContent = c.textContent.trim();
        drawn.push([c.id, range.getBoundingClientRect().width, probe.getBoundingClientRect().width]);
      }
      probe.remove();
      return drawn;
    }, FACES);
    assert.deepEqual(widths.map(([name]) => name).sort(),
                     [...table.buttons, ...table.labels.filter(l => l.caption)].map(c => c.name).sort());
    for (const [name, width, expected] of widths)
      assert.ok(Math.abs(width - expected) < 0.5, `${name} is ${width} px wide, ${expected} in the form's face`);
  });
});
