// The pictures of the result files, checked by what they draw against the
// files' numbers.
import {RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";
import {checkPictures} from "./pictures.mjs";

pageSuite("Pictures", {}, (page, test) => {
  test("each picture draws the numbers of its file", async t => {
    // The sweeping set's components are found out of order, so the sorted
    // files differ from the unsorted ones; the identical set keeps none.
    for (const name of ["sweeping", "identical"]) {
      await t.test(name, async () => {
        await page.open();
        await page.runPca(patternSets()[name]);
        await page.listedFiles();
        await checkPictures(page, Object.fromEntries(
          RESULT_FILES.map(file => [file, fixture(name, file).toString()])), ".");
      });
    }
  });
});
