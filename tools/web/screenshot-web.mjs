// The picture of the page in the README: headless Chromium after a full
// default run (New, 1, 2, 3, 4), the form and the result files below it.
//   node screenshot-web.mjs PAGE PNG
import fs from "node:fs";

import {Page} from "../../tests/web/page.mjs";

const [file, png] = process.argv.slice(2);
process.env.PCA_WEB_PAGE = file;
const page = new Page("chromium");
await page.start({});
try {
  await page.open();
  await page.runToDistance();
  // Nothing focused or hovered: the picture shows the form at rest.
  await page.evaluate(() => document.activeElement.blur());
  await page.hover("#ResultFiles h2");
  // The part of the page to show: the form in its frame, and the list of files.
  const clip = await page.evaluate(() => {
    const parts = ["Frame", "ResultFiles"].map(id =>
      document.getElementById(id).getBoundingClientRect());
    const left = Math.max(0, Math.min(...parts.map(r => r.left)) - 8);
    const top = Math.max(0, Math.min(...parts.map(r => r.top)) - 8);
    return {x: left, y: top + scrollY, width: Math.max(...parts.map(r => r.right)) + 8 - left,
            height: Math.max(...parts.map(r => r.bottom)) + 8 - top};
  });
  fs.writeFileSync(png, await page.engine.page.screenshot({clip, captureBeyondViewport: true}));
} finally {
  await page.quit();
}
