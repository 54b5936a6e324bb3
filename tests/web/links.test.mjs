// The result list's download links are made when they are used: a run makes
// no blob address, a link makes its own when the focus or the pointer first
// comes to it (it then downloads the file, as the downloads' tests check),
// and a new list gives back the addresses of the one before.
import assert from "node:assert/strict";

import {pageSuite} from "./page.mjs";

function count() {
  window.made = [];
  window.revoked = [];
  const make = URL.createObjectURL, revoke = URL.revokeObjectURL;
  URL.createObjectURL = blob => {
    const url = make(blob);
    window.made.push([url, blob.size]);
    return url;
  };
  URL.revokeObjectURL = url => {
    window.revoked.push(url);
    revoke(url);
  };
}

const link = name => `#ResultFiles a[download="${name}"]`;

pageSuite("Links", {}, (page, test) => {
  const runPca = async () => {
    for (const button of ["BtnNew", "BtnInit", "BtnPCA"]) await page.clickEnabled(button);
    return Object.fromEntries(await page.listedFiles());
  };
  const made = () => page.evaluate(() => window.made);
  const href = name => page.evaluate(link => document.querySelector(link).getAttribute("href"),
                                     link(name));

  test("links are made when they are used", async () => {
    await page.evaluate(count);
    const listed = await runPca();
    assert.deepEqual(await made(), []);
    await page.evaluate(link => document.querySelector(link).focus(), link("Omega.txt"));
    const zip = await page.download(link("pca-results.zip"), "pca-results.zip");
    const [omega, zipFile] = await made();
    assert.equal(await href("Omega.txt"), omega[0]);
    assert.ok(listed["Omega.txt"].includes(`${omega[1]} bytes`), listed["Omega.txt"]);
    assert.equal(zipFile[1], zip.length);
    assert.ok(zipFile[1] > Object.values(listed).reduce(
      (sum, text) => sum + Number(text.split(" ").at(-3).replace(/,/g, "")), 0));
    // Used again, a link keeps its address.
    await page.evaluate(link => {
      document.querySelector(link).blur();
      document.querySelector(link).focus();
    }, link("Omega.txt"));
    assert.equal((await made()).length, 2);
    await runPca();
    assert.deepEqual((await page.evaluate(() => window.revoked)).sort(), [omega[0], zipFile[0]].sort());
    assert.equal(await href("Omega.txt"), "#");
  });
});
