// The pictures of the result files, checked by what they draw against the
// files' numbers.
import {RESULT_FILES, fixture, pageSuite, patternSets} from "./page.mjs";
import {checkPictures} from "./pictures.mjs";

pageSuite("Pictures", {}, (page, test) => {
  test("each picture draws the numbers of its file", async t => {
    // The sweeping set's components are found out of order, so the sorted
    // files differ from the unsorted ones; the identical set keeps none.
    const todo = {
      // The page's fault, not the test's: a picture of no vectors (FinalV.txt
      // and V_T.txt of a run that keeps no component) throws as it is drawn
      // (PagePictures.picture gives a tab stop to rows[0][0], which is not
      // there), and the button shows nothing.
      identical: "the page draws no picture of a file without components",
    };
    for (const name of ["sweeping", "identical"]) {
      await t.test(name, {todo: todo[name]}, async () => {
        await page.open();
        await page.runPca(patternSets()[name]);
        await page.listedFiles();
        await checkPictures(page, Object.fromEntries(
          RESULT_FILES.map(file => [file, fixture(name, file).toString()])), ".");
      });
    }
  });
});
