// Lighthouse's scores of the page served from this machine (127.0.0.1, a
// port free at the time), with the desktop and the mobile preset, in Debian's
// Chromium: node lighthouse.mjs PAGE prints "lighthouse_PRESET_CATEGORY score"
// lines for accessibility, best practices and SEO (0 to 100), and the
// accessibility score as Lighthouse reckons it without the contrast audit
// where that finds fault with the hints alone (their teal on the button
// face is the form's own), as "..._accessibility_but_hints".
import {execFile} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {promisify} from "node:util";

const LIGHTHOUSE = fileURLToPath(new URL("../../node_modules/.bin/lighthouse", import.meta.url));
const CATEGORIES = ["accessibility", "best-practices", "seo"];

// The page alone, and nothing else, at /NAME.
function serve(page) {
  const name = `/${path.basename(page)}`;
  const server = http.createServer((request, response) => {
    if (request.url.split("?")[0] !== name) {
      response.writeHead(404, {"Content-Type": "text/plain"}).end("not found");
      return;
    }
    response.writeHead(200, {"Content-Type": "text/html; charset=utf-8"});
    response.end(fs.readFileSync(page));
  });
  return new Promise(resolve => server.listen(0, "127.0.0.1", () =>
    resolve({server, url: `http://127.0.0.1:${server.address().port}${name}`})));
}

async function scores(url, preset) {
  const chromeFlags = ["--headless=new", "--disable-gpu", "--disable-quic"];
  if (process.getuid() === 0) chromeFlags.push("--no-sandbox");
  const {stdout} = await promisify(execFile)(LIGHTHOUSE, [
    url, `--only-categories=${CATEGORIES.join(",")}`, "--output=json", "--output-path=stdout",
    "--quiet", `--chrome-flags=${chromeFlags.join(" ")}`,
    ...(preset === "desktop" ? ["--preset=desktop"] : ["--form-factor=mobile"]),
  ], {env: {...process.env, CHROME_PATH: process.env.PCA_CHROMIUM || "/usr/bin/chromium"},
      maxBuffer: 64 << 20});
  const report = JSON.parse(stdout);
  const found = CATEGORIES.map(category => [category, report.categories[category].score]);
  found.push(["accessibility_but_hints", butHints(report)]);
  return found.map(([name, score]) => [name, Math.round(100 * score)]);
}

const HINTS = ["#Label6", "#Label7"];

// The accessibility score of `report` with the contrast audit left out if the
// hints are all it faults, as Lighthouse weighs the audits that apply.
function butHints(report) {
  const faulted = report.audits["color-contrast"].details?.items?.map(item => item.node.selector) ?? [];
  const hintsOnly = faulted.every(selector => HINTS.some(hint => selector.endsWith(hint)));
  let weighed = 0, weights = 0;
  for (const {id, weight} of report.categories.accessibility.auditRefs) {
    const {score} = report.audits[id];
    if (score === null || (id === "color-contrast" && hintsOnly)) continue;
    weighed += weight * score;
    weights += weight;
  }
  return weighed / weights;
}

const {server, url} = await serve(path.resolve(process.argv[2]));
try {
  for (const preset of ["desktop", "mobile"])
    for (const [category, score] of await scores(url, preset))
      console.log(`lighthouse_${preset}_${category.replaceAll("-", "_")} ${score}`);
} finally {
  server.close();
}
