// Every function of the program that is on the stack while a handler waits
// (for the dialog, for a folder's write) must be one that Asyncify
// instruments, that is, one that platform/web/waiting-functions.json names:
// an unlisted one would not be resumed. Each way the program waits is taken
// here; at each wait the page's stack is read, and its WebAssembly frames,
// named through the symbol map the page was linked with (PCA_WEB_SYMBOLS),
// are matched with the list as Binaryen matches it. The folder is handed to
// the page before its scripts run, so that every engine has one.
import assert from "node:assert/strict";
import fs from "node:fs";

import {folderScript} from "./folders.mjs";
import {pageSuite, patternSets} from "./page.mjs";

const LIST = new URL("../../platform/web/waiting-functions.json", import.meta.url);
const SYMBOLS = process.env.PCA_WEB_SYMBOLS || "build/web/program/pca-test.js.symbols";

// The stack of every call the program waits for, taken where the page's
// scripts call the browser: a dialog shown, a file of the folder opened to be
// written (the folder is the tests' own, from folderScript).
function record() {
  window.waits = [];
  Error.stackTraceLimit = Infinity;
  const keep = (name, call) => function (...args) {
    window.waits.push(`${name}\n${new Error().stack}`);
    return call.apply(this, args);
  };
  HTMLDialogElement.prototype.showModal = keep("show", HTMLDialogElement.prototype.showModal);
  const pick = window.showDirectoryPicker;
  window.showDirectoryPicker = async options => {
    const folder = await pick(options);
    folder.getFileHandle = keep("writeIntoFolder", folder.getFileHandle);
    return folder;
  };
}

// Function index to name; the map writes some characters as \xx.
function symbols() {
  const names = new Map();
  for (const line of fs.readFileSync(SYMBOLS, "utf8").split("\n").filter(Boolean)) {
    const colon = line.indexOf(":");
    names.set(Number(line.slice(0, colon)), line.slice(colon + 1).replace(
      /\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))));
  }
  return names;
}

// A name matches a pattern whole, its * standing for any text. Emscripten's
// dynCall_* only pass their arguments on to a function of the table, which
// Asyncify calls again with them as it resumes: they keep nothing to be
// resumed.
function instrumented(name, patterns) {
  const escape = text => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  return name.startsWith("dynCall_") || patterns.some(
    p => new RegExp(`^${p.split("*").map(escape).join(".*")}$`, "s").test(name));
}

pageSuite("Waiting", {}, (page, test) => {
  async function close() {
    await page.waitForDialog();
    await page.click("DialogOK");
    await page.waitUntilClosed();
  }

  test("every function on a waiting stack is listed", async () => {
    await page.open({before: folderScript("v-S.txt")});
    await page.evaluate(record);
    await page.click("BtnNew");
    // "Invalid Inpout", then a text that is no number, in both grid steps.
    for (const [step, box] of [["BtnInit", "EditX1_1"], ["BtnInput", "EditY_1"]]) {
      if (step === "BtnInput") {
        await page.typeTraining(patternSets().default);
        await page.click("BtnInit");
        await page.waitFor(async () => (await page.controls()).BtnPCA.enabled, "BtnPCA enabled");
        await page.click("BtnPCA");
        await page.waitFor(async () => (await page.controls()).BtnInput.enabled, "the PCA step");
      }
      for (const text of ["256", "x"]) {
        await page.typeInto(box, text);
        await page.click(step);
        await close();
      }
      await page.typeInto(box, "0");
    }
    // The listed files into a folder just chosen, refused at v-S.txt; then
    // a run's files saved into it, refused there too.
    await page.click("SaveIntoFolder");
    await close();
    await page.click("BtnPCA");
    await close();

    const waits = await page.evaluate(() => window.waits);
    const kinds = waits.map(w => w.split("\n", 1)[0]);
    assert.equal(kinds.filter(k => k === "show").length, 6, String(kinds));
    assert.equal(kinds.filter(k => k === "writeIntoFolder").length, 2 * 5, String(kinds));
    const names = symbols(), patterns = JSON.parse(fs.readFileSync(LIST, "utf8"));
    for (const wait of waits) {
      const frames = [...wait.matchAll(/wasm-function\[(\d+)\]/g)].map(m => names.get(Number(m[1])));
      // The stack is read whole, from the function the page called in.
      assert.ok(frames.includes("page_button_clicked") || frames.includes("page_save_listed_files"),
                wait);
      for (const name of frames)
        assert.ok(instrumented(name, patterns), `${name} waits but is not in waiting-functions.json`);
    }
  });
});
