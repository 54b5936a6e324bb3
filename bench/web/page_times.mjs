// The page's times in each browser engine, side by side with a bare page:
//   node page_times.mjs RUNS PAGE BARE_PAGE
// prints "name value" lines, for each of chromium, firefox and webkit: the
// time from navigation to the form painted, of the page and of the bare page
// (ms, median of RUNS, the two in turn after a round not counted), and the
// time from a click on "2. Calulate PCA" to the rotation count shown (ms,
// median of RUNS clicks after one not counted).
//
// Every page is measured alike, by a script the browser runs before the
// page's own, in a copy of each: once the form holds its 63 controls, the
// next animation frame is about to paint them, and a task queued from that
// frame runs after the paint.
import fs from "node:fs";
import path from "node:path";
import {pathToFileURL} from "node:url";

import {engineNames} from "../../tests/web/engines/index.mjs";
import {Page, pageWith} from "../../tests/web/page.mjs";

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

async function paintTime(page, url) {
  await page.engine.goto(url);
  return page.waitFor(() => page.evaluate(() => window.formPainted), `${url} painted`);
}

// Both pages show the form they paint: its first and last controls are
// where a click on them lands, neither clipped away nor covered.
async function assertFormShown(page, url) {
  const hidden = await page.evaluate(() => ["BtnNew", "BtnDistance"].filter(id => {
    const box = document.getElementById(id).getBoundingClientRect();
    return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2)?.id !== id;
  }));
  if (hidden.length) throw new Error(`${url} does not show ${hidden.join(" and ")}`);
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

// The times of `runs` clicks after one that warms up.
async function pcaClickTimes(page, runs) {
  await page.open();
  await page.evaluate(watchPcaClick);
  await page.clickEnabled("BtnNew");
  await page.clickEnabled("BtnInit");
  for (let k = 1; k <= runs + 1; ++k) {
    await page.clickEnabled("BtnPCA");
    await page.waitFor(() => page.evaluate(k => window.pcaTimes.length >= k, k), "the rotation count");
  }
  return (await page.evaluate(() => window.pcaTimes)).slice(1);
}

async function measure(name, runs, pages) {
  const copies = pages.map(file => pageWith(file, PAINTED));
  const page = new Page(name);
  try {
    await page.start({});
    const times = copies.map(() => []);
    for (let round = 0; round <= runs; ++round) {
      for (const [k, copy] of copies.entries()) {
        const url = pathToFileURL(copy).href;
        const ms = await paintTime(page, url);
        if (round) times[k].push(ms);
        else await assertFormShown(page, url);
      }
    }
    const clicks = await pcaClickTimes(page, runs);
    return {page: median(times[0]), bare: median(times[1]), click: median(clicks)};
  } finally {
    await page.quit();
    for (const copy of copies) fs.rmSync(path.dirname(copy), {recursive: true, force: true});
  }
}

const [runs, page, bare] = process.argv.slice(2);
process.env.PCA_WEB_PAGE = path.resolve(page);
for (const name of engineNames) {
  const times = await measure(name, Number(runs), [page, bare]);
  console.log(`paint_page_ms_${name} ${times.page.toFixed(1)}`);
  console.log(`paint_bare_ms_${name} ${times.bare.toFixed(1)}`);
  console.log(`click_pca_ms_${name} ${times.click.toFixed(2)}`);
}
