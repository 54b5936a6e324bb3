// The page starts in every browser language, with Latin digits, and says in
// words when it cannot start at all. A language the browser reports but Intl
// refuses ("C", as WebKitGTK and Firefox report it under the C locale, an
// empty or a malformed tag) is passed over for one Intl takes; the browsers
// are started so (WebKit under C.UTF-8), and where an engine cannot report
// such a tag, the page is handed it before its scripts run.
import assert from "node:assert/strict";

import {capabilities} from "./engines/index.mjs";
import {ENGINE, RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";

async function runPca(page) {
  await page.runPca(patternSets().default);
  return page.listedFiles();
}

const reported = tag => `for (const [name, value] of [["language", ${JSON.stringify(tag)}],
                                                    ["languages", [${JSON.stringify(tag)}]]])
  Object.defineProperty(Navigator.prototype, name, {get: () => value});`;

pageSuite("Start", {}, (page, test) => {
  test("a language Intl refuses, handed to the page, starts it writing a point", async t => {
    for (const tag of ["C", "", "en_US", "x-?"]) {
      await t.test(JSON.stringify(tag), async () => {
        await page.open({before: reported(tag)});
        assert.equal(await page.evaluate(() => navigator.language), tag);
        await runPca(page);
        assert.ok((await page.download('#ResultFileList a[download="lamda.txt"]', "lamda.txt"))
          .equals(fixture("default", "lamda.txt")));
      });
    }
  });

  test("the program inflated by the browser, or by the page's inflater where it cannot", async t => {
    for (const [before, inflater] of [["", "undefined"],
                                      ["delete window.DecompressionStream;", "object"]]) {
      await t.test(before || "DecompressionStream", async () => {
        await page.open({before});
        assert.equal(await page.evaluate(() => typeof pako), inflater);
        await runPca(page);
        assert.ok((await page.download('#ResultFileList a[download="lamda.txt"]', "lamda.txt"))
          .equals(fixture("default", "lamda.txt")));
      });
    }
  });

  test("a failed start is told on the page", async t => {
    const cases = {"delete window.WebAssembly": "does not run WebAssembly",
                   "Intl.NumberFormat = function () { throw new RangeError('no numbers here'); }":
                     "no numbers here"};
    // The reason is the error's own in every engine, though WebKit tells a
    // window's error handler of a page opened from disk only "Script error.".
    for (const [script, reason] of Object.entries(cases)) {
      await t.test(script, async () => {
        await page.open({before: script, waitForProgram: false});
        await page.waitFor(() => page.evaluate(() =>
          !document.getElementById("StartError").hidden), "the error");
        const [told, title, state] = await page.evaluate(() =>
          [document.getElementById("StartError").textContent, document.title,
           document.body.dataset.program]);
        assert.ok(told.includes(reason), told);
        assert.ok(told.startsWith(`${title} could not start: `), told);
        assert.equal(state, "failed");
      });
    }
  });
});

// The browser itself started in a language Intl refuses: "C" in every engine
// (WebKitGTK under the locale C.UTF-8), an empty and a malformed tag where
// the engine takes any.
const refused = ["C", ...(capabilities[ENGINE].anyLanguage ? ["", "x-?"] : [])];
for (const language of refused) {
  pageSuite(`A browser in ${JSON.stringify(language)}`, {language}, (page, test) => {
    test("the page starts and writes a point", async () => {
      // Firefox given no language reports its own locale's ("en-US-posix").
      if (language) assert.equal(await page.evaluate(() => navigator.language), language);
      await runPca(page);
      assert.ok((await page.download('#ResultFileList a[download="lamda.txt"]', "lamda.txt"))
        .equals(fixture("default", "lamda.txt")));
    });
  });
}

pageSuite("Arabic browser", {language: "ar-EG"}, (page, test) => {
  test("separators and sizes in Latin digits", async () => {
    assert.equal(await page.evaluate(() => navigator.language), "ar-EG");
    for (const [name, text] of await runPca(page))
      assert.match(text, new RegExp(`^${name.replace(".", "\\.")} [0-9]+ lines?, [0-9][0-9,]* bytes Picture$`));
    const files = await page.downloadResults();
    for (const name of RESULT_FILES)
      assert.ok(files[name].equals(fixture("default", name)), name);
  });
});
