// The page's times in each browser engine, side by side with a bare page:
//   node page_times.mjs RUNS PAGE BARE_PAGE
// prints "name value" lines, for each of chromium, firefox and webkit: the
// time from navigation to the form painted, of the page and of the bare page
// (ms, median of RUNS, the two in turn after a round not counted), and the
// time from a click on "2. Calulate PCA" to the rotation count shown (ms,
// median of RUNS clicks).
//
// Every page is measured alike, by a script the browser runs before the
// page's own, in a copy of each: once the form holds its 63 controls, the
// next animation frame is about to paint them, and a task queued from that
// frame runs after the paint.
import fs from "node:fs";
import path from "node:path";
import {pathToFileURL} from "node:url";

import {engineNames, launchEngine} from "../../tests/web/engines/index.mjs";
import {scratchFolder} from "../../tests/web/engines/puppeteer.mjs";

const PAINTED = `
new MutationObserver((_, observer) => {
  const form = document.getElementById("Form1");
  if (!form || form.querySelectorAll("[id]").length < 63) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => { window.formPainted = performance.now(); }));
}).observe(document, {childList: true, subtree: true});`;

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function until(what, condition) {
  for (let k = 0; k < 1000; ++k) {
    const value = await condition();
    if (value !== null && value !== undefined && value !== false) return value;
    await sleep(10);
  }
  throw new Error(`waited 10 s for ${what}`);
}

// A copy of `page` in `folder` that runs PAINTED first.
function probed(page, folder) {
  const copy = path.join(folder, path.basename(page));
  fs.writeFileSync(copy, fs.readFileSync(page, "utf8").replace(
    "<head>", () => `<head>\n<script>${PAINTED}</script>`));
  return pathToFileURL(copy).href;
}

async function paintTime(engine, url) {
  await engine.goto(url);
  return until(`${url} painted`, () => engine.evaluate(() => window.formPainted));
}

// A real click in the middle of the element `id`.
async function click(engine, id) {
  const {x, y} = await engine.evaluate(id => {
    const r = document.getElementById(id).getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  }, id);
  await engine.clickAt(x, y);
}

// From the click's event to the rotation count written, as the page's own
// clock has them: a listener ahead of the page's on the way down, and an
// observer of the label, which runs once the handler has returned.
function watchPcaClick() {
  window.pcaTimes = [];
  let clicked = null;
  addEventListener("click", event => {
    if (event.target.closest("#BtnPCA")) clicked = performance.now();
  }, {capture: true});
  const label = document.getElementById("LblRoof");
  new MutationObserver(() => {
    if (clicked !== null && label.textContent.startsWith("Eigen Roof =")) {
      window.pcaTimes.push(performance.now() - clicked);
      clicked = null;
    }
  }).observe(label, {childList: true, characterData: true, subtree: true});
}

async function pcaClickTimes(engine, url, runs) {
  await engine.goto(url);
  await until("the program to run", () => engine.evaluate(() =>
    document.body.dataset.program === "running"));
  await engine.evaluate(watchPcaClick);
  for (const [id, next] of [["BtnNew", "BtnInit"], ["BtnInit", "BtnPCA"]]) {
    await click(engine, id);
    await until(`${id} handled`, () => engine.evaluate(next =>
      !document.getElementById(next).disabled, next));
  }
  for (let k = 0; k < runs + 1; ++k) {
    await click(engine, "BtnPCA");
    await until("the rotation count", () => engine.evaluate(k =>
      window.pcaTimes.length > k, k));
  }
  return (await engine.evaluate(() => window.pcaTimes)).slice(1); // the first warms up
}

async function measure(name, runs, pages) {
  const folder = scratchFolder("pca-page-times-");
  const urls = pages.map(page => probed(page, fs.mkdtempSync(path.join(folder, "page-"))));
  const engine = await launchEngine(name);
  try {
    const times = urls.map(() => []);
    for (let round = 0; round <= runs; ++round) {
      for (const [k, url] of urls.entries()) {
        const ms = await paintTime(engine, url);
        if (round) times[k].push(ms);
      }
    }
    const clicks = await pcaClickTimes(engine, pathToFileURL(pages[0]).href, runs);
    return {page: median(times[0]), bare: median(times[1]), click: median(clicks)};
  } finally {
    await engine.quit();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const [runs, page, bare] = process.argv.slice(2);
for (const name of engineNames) {
  const times = await measure(name, Number(runs), [page, bare]);
  console.log(`paint_page_ms_${name} ${times.page.toFixed(1)}`);
  console.log(`paint_bare_ms_${name} ${times.bare.toFixed(1)}`);
  console.log(`click_pca_ms_${name} ${times.click.toFixed(2)}`);
}
