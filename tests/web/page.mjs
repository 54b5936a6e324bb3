// The page opened from disk in one browser engine (PCA_ENGINE: chromium,
// firefox or webkit) and driven as a user drives it: real key presses, real
// clicks at the controls' places. What the tests read back (states, colours,
// places) they read from the DOM.
//
// The environment names the page (PCA_WEB_PAGE), the fixture folder
// (PCA_FIXTURES), the list of pattern sets (PCA_PATTERN_SETS) and the form's
// table (PCA_LAYOUT_TABLE), the last two written by the build.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, it} from "node:test";
import {setTimeout as sleep} from "node:timers/promises";
import {pathToFileURL} from "node:url";

import {launchEngine, missing} from "./engines/index.mjs";
import {scratchFolder} from "./engines/puppeteer.mjs";

export const ENGINE = process.env.PCA_ENGINE || "chromium";
const pageFile = () => path.resolve(process.env.PCA_WEB_PAGE || "build/web/pca-test.html");
const FIXTURES = path.resolve(process.env.PCA_FIXTURES || "tests/data");
const PATTERN_SETS = process.env.PCA_PATTERN_SETS || "pattern-sets.txt";
const LAYOUT_TABLE = process.env.PCA_LAYOUT_TABLE || "layout-table.json";

export const RESULT_FILES = ["Omega.txt", "lamda.txt", "v.txt", "lamda-S.txt", "v-S.txt",
                             "FinalV.txt", "V_T.txt"];
export const GRIDS = ["EditX1", "EditX2", "EditX3", "EditX4", "EditY"];
export const BUTTONS = ["BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"];
export const MARKER_LEFTS = [30, 130, 230, 340];
export const DEFAULT_INPUT = ["20", "244", "44", "246", "21", "244", "4", "255", "2"];

export function boxes(grid) {
  return Array.from({length: 9}, (_, b) => `${grid}_${b + 1}`);
}

let sets = null;

// Name and the 36 texts to type, x1 box 1 to x4 box 9, of every set.
export function patternSets() {
  if (!sets) {
    sets = {};
    for (const line of fs.readFileSync(PATTERN_SETS, "utf8").split("\n").filter(Boolean)) {
      const [name, ...levels] = line.split(" ");
      // The shortest text that reads back as the same double.
      sets[name] = levels.map(level => String(Number(level)));
    }
  }
  return sets;
}

// The form's table, as tests/LayoutTable.h writes it out.
export function layoutTable() {
  return JSON.parse(fs.readFileSync(LAYOUT_TABLE, "utf8"));
}

export function fixture(set, file) {
  return fs.readFileSync(path.join(FIXTURES, set, file));
}

// A copy of the page `file` that runs `script` (JavaScript source) before its
// own scripts, in a folder of its own.
export function pageWith(file, script) {
  const copy = path.join(scratchFolder("pca-page-"), path.basename(file));
  const html = fs.readFileSync(file, "utf8");
  fs.writeFileSync(copy, html.replace("<head>", () => `<head>\n<script>${script}</script>`));
  return copy;
}

// The program's WebAssembly waits until the test calls releaseProgram().
const HELD_START = `{
  let release;
  const released = new Promise(resolve => { release = resolve; });
  window.releaseProgram = release;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...args) => released.then(() => instantiate.apply(WebAssembly, args));
}`;

// The page in the engine `name`.
export class Page {
  constructor(name = ENGINE) {
    this.name = name;
    this.engine = null;
    this.copies = [];
  }

  async start(options) {
    this.engine = await launchEngine(this.name, options);
  }

  async quit() {
    if (this.engine) await this.engine.quit();
    for (const copy of this.copies) fs.rmSync(path.dirname(copy), {recursive: true, force: true});
  }

  evaluate(fn, ...args) {
    return this.engine.evaluate(fn, ...args);
  }

  // Opens the page anew and waits for the form and, unless `waitForProgram`
  // is false, its program. With `holdStart` the program does not start
  // before the test's releaseProgram(); with `before`, a script (its source)
  // runs before the page's own.
  async open({holdStart = false, before: script = null, waitForProgram = !holdStart} = {}) {
    let file = pageFile();
    if (holdStart || script) {
      file = pageWith(file, [holdStart ? HELD_START : "", script || ""].join("\n"));
      this.copies.push(file);
    }
    await this.engine.goto(pathToFileURL(file).href);
    await this.waitFor(() => this.evaluate(() =>
      document.querySelectorAll("#Form1 [id]").length === 63), "the form's 63 controls");
    // The form is painted before its program runs, which then handles the
    // clicks made meanwhile; the tests, which look at the controls right
    // after each click, start once it runs.
    if (waitForProgram) await this.waitForProgram();
  }

  // The page says on its body whether its program is "starting", "running"
  // or "failed".
  programState() {
    return this.evaluate(() => document.body.dataset.program);
  }

  async programRunning() {
    return (await this.programState()) === "running";
  }

  waitForProgram() {
    return this.waitFor(() => this.programRunning(), "the program to run");
  }

  // Waits until `condition` (async, in the test) gives a true value; returns it.
  async waitFor(condition, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (Date.now() > end) assert.fail(`waited ${timeout / 1000} s for ${what}`);
      await sleep(20);
    }
  }

  // The middle of the element, scrolled into view, in viewport pixels: the
  // first (or the `index`th) that `selector` finds.
  middle(selector, index = 0) {
    return this.evaluate((selector, index) => {
      const element = document.querySelectorAll(selector)[index];
      if (!element) return null;
      element.scrollIntoView({block: "nearest", inline: "nearest"});
      const r = element.getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    }, selector, index);
  }

  // A real click in the middle of what `selector` finds: whatever is on top
  // there gets it, as a user's would.
  async clickOn(selector) {
    const point = await this.middle(selector);
    assert.ok(point, `nothing on the page is ${selector}`);
    await this.engine.clickAt(point.x, point.y);
  }

  click(id) {
    return this.clickOn(`#${id}`);
  }

  // A click on a button once it is enabled, as a user waits for it.
  async clickEnabled(id) {
    await this.waitFor(() => this.evaluate(id => !document.getElementById(id).disabled, id),
                       `${id} enabled`);
    await this.click(id);
  }

  clickAt(x, y) {
    return this.engine.clickAt(x, y);
  }

  async hover(selector, index = 0) {
    const point = await this.middle(selector, index);
    await this.engine.moveTo(point.x, point.y);
  }

  async tap(id) {
    const point = await this.middle(`#${id}`);
    await this.engine.tapAt(point.x, point.y);
  }

  // Keys to whatever has the focus, one after the other.
  async press(...keys) {
    for (const key of keys) await this.engine.press(key);
  }

  // A key pressed with modifiers held: chord(["Shift"], "Tab").
  async chord(modifiers, key) {
    for (const modifier of modifiers) await this.engine.keyDown(modifier);
    await this.engine.press(key);
    for (const modifier of [...modifiers].reverse()) await this.engine.keyUp(modifier);
  }

  // Clicks into the box, selects its text with Ctrl+A, deletes it, types `text`.
  async typeInto(id, text) {
    const point = await this.middle(`#${id}`);
    assert.ok(point, `nothing on the page is #${id}`);
    await this.engine.input([{click: [point.x, point.y]}, {keyDown: "Control"}, {press: "a"},
                             {keyUp: "Control"}, {press: "Backspace"}, ...(text ? [{type: text}] : [])]);
  }

  async typeGrid(grid, texts) {
    const names = boxes(grid);
    for (let b = 0; b < texts.length; ++b) await this.typeInto(names[b], texts[b]);
  }

  async typeTraining(texts) {
    for (let g = 0; g < 4; ++g) await this.typeGrid(GRIDS[g], texts.slice(9 * g, 9 * g + 9));
  }

  // New, the training patterns typed, 1. Initial Variables, 2. Calulate PCA.
  async runPca(texts) {
    await this.click("BtnNew");
    await this.typeTraining(texts);
    await this.clickEnabled("BtnInit");
    await this.clickEnabled("BtnPCA");
  }

  // New, 1, 2, 3 and 4 with the form's own patterns, until the marker shows.
  async runToDistance() {
    for (const button of BUTTONS) await this.clickEnabled(button);
    await this.waitFor(async () => (await this.controls()).Shape1.shown, "the marker");
  }

  // Every control of the form by name: enabled, shown, text, left, background
  // (its own, "" when unpainted) and text colour.
  controls() {
    return this.evaluate(() => {
      const controls = {};
      for (const c of document.querySelectorAll("#Form1 [id]")) {
        controls[c.id] = {
          enabled: !c.disabled,
          shown: !c.hidden && getComputedStyle(c).display !== "none",
          text: c.tagName === "INPUT" ? c.value : c.textContent,
          left: c.style.left,
          background: c.style.backgroundColor,
          colour: getComputedStyle(c).color,
        };
      }
      return controls;
    });
  }

  // Name of the focused element and the range of its text selected.
  focus() {
    return this.evaluate(() => {
      const e = document.activeElement;
      return [e.id, e.selectionStart ?? null, e.selectionEnd ?? null];
    });
  }

  async waitForFocus(expected) {
    let seen;
    await this.waitFor(async () => {
      seen = await this.focus();
      return JSON.stringify(seen) === JSON.stringify(expected);
    }, `the focus on ${JSON.stringify(expected)}`).catch(() => {
      assert.deepEqual(seen, expected, "the focus");
    });
  }

  // Dialogs

  // Caption and text of the open dialog, or null.
  dialog() {
    return this.evaluate(() => {
      const d = document.getElementById("MessageDialog");
      return d && d.open ? [document.getElementById("DialogCaption").textContent,
                            document.getElementById("DialogText").textContent] : null;
    });
  }

  async waitForDialog() {
    return this.waitFor(() => this.dialog(), "the dialog");
  }

  async waitUntilClosed() {
    await this.waitFor(async () => (await this.dialog()) === null, "the dialog to close");
  }

  // Result files

  // Name and the whole text of every entry of the result list.
  async listedFiles(count = 7) {
    await this.waitFor(() => this.evaluate(count =>
      document.querySelectorAll("#ResultFileList > li").length === count, count),
                       `${count} result files listed`);
    return this.evaluate(() => [...document.querySelectorAll("#ResultFileList > li")].map(
      li => [li.querySelector("a[download]").getAttribute("download"), li.textContent]));
  }

  // Clicks what `selector` finds and returns the bytes of the file it saves
  // as `name`, which it then deletes; nothing else may have been saved.
  async download(selector, name) {
    const folder = this.engine.downloads;
    // What a failed case left there.
    for (const old of fs.readdirSync(folder)) fs.rmSync(path.join(folder, old), {recursive: true});
    await this.clickOn(selector);
    const file = path.join(folder, name);
    // Done once the file stands alone, with no partial file beside it, and
    // has stopped growing. A browser may make the file empty first and fill
    // it a moment later: an empty one counts once it stays so for 200 ms.
    let size = -1, polls = 0, names = [];
    await this.waitFor(() => {
      names = fs.readdirSync(folder);
      const now = names.length === 1 && names[0] === name ? fs.statSync(file).size : -1;
      polls = now === size ? polls + 1 : 0;
      size = now;
      return size >= 0 && polls >= (size ? 1 : 10);
    }, `the download of ${name} alone`).catch(error => {
      assert.fail(`${error.message}; the folder holds ${JSON.stringify(names)}`);
    });
    const data = fs.readFileSync(file);
    fs.unlinkSync(file);
    return data;
  }

  // The seven result files by name, through their links.
  async downloadResults() {
    const files = {};
    for (const name of RESULT_FILES)
      files[name] = await this.download(`#ResultFileList a[download="${name}"]`, name);
    return files;
  }

  // Accessibility

  // axe-core's violations on the page as it is, for `options` of axe.run
  // (by default WCAG 2.2 A and AA and the best practices): [{id, impact,
  // help, nodes: [{target, html, summary}]}].
  async axe(options = {runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa",
                                 "best-practice"]}) {
    await this.injectAxe();
    return this.evaluate(async options => {
      const results = await window.axe.run(document, options);
      return results.violations.map(v => ({
        id: v.id, impact: v.impact, help: v.help,
        nodes: v.nodes.map(n => ({target: n.target, html: n.html, summary: n.failureSummary})),
      }));
    }, options);
  }

  // The accessible name and role, as axe-core computes them, of each element
  // `selector` finds (":focus" for the focused one): [{id, name, role}].
  async accessibility(selector) {
    await this.injectAxe();
    return this.evaluate(selector => {
      window.axe.setup(document);
      try {
        return [...document.querySelectorAll(selector)].map(e => ({
          id: e.id,
          name: window.axe.commons.text.accessibleText(e),
          role: window.axe.commons.aria.getRole(e),
        }));
      } finally {
        window.axe.teardown();
      }
    }, selector);
  }

  async injectAxe() {
    axeSource ??= fs.readFileSync(new URL(import.meta.resolve("axe-core/axe.min.js")), "utf8");
    await this.evaluate(source => {
      if (!window.axe) (0, eval)(source);
    }, axeSource);
  }
}

let axeSource = null;

// A module's cases share one browser, started with `options` (launchEngine's,
// and `needs`: what the engine must be able to emulate, or the module is
// skipped there). body(page, test) declares the cases with
// test(name, [options,] fn), node:test's `it` that first opens the page anew.
export function pageSuite(title, options, body) {
  const {needs = [], ...launch} = options;
  describe(`${title} in ${ENGINE}`, {skip: missing(ENGINE, needs)}, () => {
    const page = new Page();
    before(() => page.start(launch));
    after(() => page.quit());
    const test = (name, ...rest) => {
      const fn = rest.pop();
      it(name, ...rest, async t => {
        await page.open();
        await fn(t);
      });
    };
    body(page, test);
  });
}
