// Every pattern set typed and run gives the fixture files, through each link
// and in the zip, whose members carry the time of the run.
import assert from "node:assert/strict";

import {RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";
import {readZip} from "./zip.mjs";

// The browser's local time now, to the second.
const clock = page => page.evaluate(() => {
  const d = new Date();
  return Date.UTC(d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(),
                  d.getSeconds());
});

pageSuite("Downloads", {}, (page, test) => {
  test("each pattern set gives the fixture files", async t => {
    for (const [name, texts] of Object.entries(patternSets())) {
      await t.test(name, async () => {
        await page.open();
        const before = await clock(page);
        await page.runPca(texts);
        const rotations = fixture(name, "rotations.txt").toString().trim();
        assert.equal((await page.controls()).LblRoof.text, `Eigen Roof =${rotations}`);
        const listed = await page.listedFiles();
        const after = await clock(page);
        assert.deepEqual(listed.map(([file]) => file), RESULT_FILES);
        for (const [file, text] of listed) {
          const expected = fixture(name, file);
          const lines = expected.toString().split("\n").length - 1;
          assert.match(text, new RegExp(`\\b${lines} lines?\\b`), file);
          assert.ok(text.replace(/,/g, "").includes(String(expected.length)), `${file}: ${text}`);
        }
        for (const [file, data] of Object.entries(await page.downloadResults()))
          assert.ok(data.equals(fixture(name, file)), `${file} differs from the fixture`);

        const members = await readZip(await page.download("#DownloadAll", "pca-results.zip"));
        assert.deepEqual(members.map(m => m.name), RESULT_FILES);
        for (const {name: file, bytes, modified} of members) {
          assert.ok(bytes.equals(fixture(name, file)), `${file} in the zip differs from the fixture`);
          // A valid date, the browser's local time of the run (to the two
          // seconds a zip's time has).
          const {year, month, day, hour, minute, second} = modified;
          assert.ok(month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 &&
                    minute < 60 && second < 60, `${file}: ${JSON.stringify(modified)}`);
          const time = Date.UTC(year, month - 1, day, hour, minute, second);
          assert.ok(time >= before - 2000 && time <= after,
                    `${file} dated ${new Date(time).toISOString()}, the run ` +
                    `${new Date(before).toISOString()} to ${new Date(after).toISOString()}`);
        }
      });
    }
  });
});
