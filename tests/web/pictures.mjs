// The pictures of the result files checked by what they draw: where each
// shape is and its colour, against the numbers of the file's lines, read
// with the browser's decimal separator. Each shape's name must quote its
// line.
import assert from "node:assert/strict";

const TEAL = [0, 128, 128];

const rgb = fill => {
  const channels = /^rgb\((\d+), (\d+), (\d+)\)$/.exec(fill);
  assert.ok(channels, `a fill of ${fill}`);
  return channels.slice(1).map(Number);
};

const near = (a, b, tolerance, what) =>
  assert.ok(Math.abs(a - b) <= tolerance, `${what}: ${a}, not ${b}`);

// The distinct values of `xs`, sorted, two within half a pixel taken as one.
function ranks(xs) {
  const distinct = [];
  for (const x of [...xs].sort((a, b) => a - b))
    if (!distinct.length || x - distinct.at(-1) > 0.5) distinct.push(x);
  return x => distinct.findIndex(d => Math.abs(d - x) <= 0.5);
}

function namesItsLine(shape, line, what) {
  const quoted = new RegExp(`(^|[\\s:])${line.replace(/[.+-]/g, "\\$&")}($|[\\s,;])`);
  assert.match(shape.name, quoted, `${what} is named "${shape.name}", not for ${line}`);
}

// Omega.txt: a 9 x 9 grid of cells, row by row as the file; red for a
// positive entry, blue for a negative one, white for 0, the deeper the larger
// its magnitude against the largest.
function checkHeatMap(shapes, values, lines) {
  assert.equal(shapes.rects.length, 81);
  const column = ranks(shapes.rects.map(r => r.left)), row = ranks(shapes.rects.map(r => r.top));
  const largest = Math.max(...values.map(Math.abs)) || 1;
  const seen = new Set();
  for (const cell of shapes.rects) {
    const k = 9 * row(cell.top) + column(cell.left);
    const what = `cell of row ${row(cell.top) + 1}, column ${column(cell.left) + 1}`;
    assert.ok(!seen.has(k) && k >= 0 && k < 81, `${what} twice`);
    seen.add(k);
    const [r, g, b] = rgb(cell.fill), v = values[k];
    const pale = 255 * (1 - Math.abs(v) / largest);
    if (v >= 0) assert.deepEqual([what, r, g], [what, 255, b], `${what} is not red for ${v}`);
    else assert.deepEqual([what, b, r], [what, 255, g], `${what} is not blue for ${v}`);
    near(v >= 0 ? g : r, pale, 1, `${what}'s depth for ${v}`);
    namesItsLine(cell, lines[k], what);
  }
}

// lamda.txt, lamda-S.txt: a bar a line, left to right, standing on one base
// line, its height log10(1 + |value|) on the scale of the line drawn at 1.0;
// the bars above it, the kept components, teal. The smallest bars are a
// pixel high, to be seen.
function checkBars(shapes, values, lines) {
  assert.equal(shapes.rects.length, values.length);
  const bars = [...shapes.rects].sort((a, b) => a.left - b.left);
  const tallest = bars.reduce((a, b) => (b.bottom - b.top > a.bottom - a.top ? b : a));
  const base = tallest.bottom;
  const levels = shapes.lines.filter(l => Math.abs(l.bottom - l.top) < 1.5);
  assert.equal(levels.length, 1, "one line across the bars");
  const unit = (base - (levels[0].top + levels[0].bottom) / 2) / Math.log10(2);
  assert.ok(unit > 0, "the line at 1.0 is below the bars' base");
  bars.forEach((bar, k) => {
    const what = `bar ${k + 1}`, v = values[k];
    near(bar.bottom, base, 1.5, `${what}'s base`);
    near(Math.max(bar.bottom - bar.top, 0), unit * Math.log10(1 + Math.abs(v)), 1.5,
         `${what}'s height for ${v}`);
    assert.equal(String(rgb(bar.fill)) === String(TEAL), v > 1.0, `${what} teal for ${v}`);
    namesItsLine(bar, lines[k], what);
  });
}

// v.txt, v-S.txt, FinalV.txt, V_T.txt: a 3 x 3 tile a vector, left to right,
// its cells in the grids' order (slots down the columns); mid grey for 0,
// white and black for the vector's largest magnitude. `line(j, slot)` is
// where the file has slot `slot` of vector `j`.
function checkPatterns(shapes, values, lines, count, line) {
  assert.equal(shapes.rects.length, 9 * count);
  const column = ranks(shapes.rects.map(r => r.left)), row = ranks(shapes.rects.map(r => r.top));
  const largest = Array.from({length: count}, (_, j) =>
    Math.max(...Array.from({length: 9}, (_, s) => Math.abs(values[line(j, s)]))) || 1);
  const seen = new Set();
  for (const cell of shapes.rects) {
    const j = Math.floor(column(cell.left) / 3);
    const slot = 3 * (column(cell.left) % 3) + row(cell.top);
    const k = line(j, slot), what = `vector ${j + 1}'s slot ${slot + 1}`;
    assert.ok(!seen.has(k) && j < count && row(cell.top) < 3, `${what} twice`);
    seen.add(k);
    const [r, g, b] = rgb(cell.fill);
    assert.deepEqual([what, g, b], [what, r, r], `${what} is not grey`);
    near(r, 127.5 + 127.5 * values[k] / largest[j], 1, `${what}'s grey for ${values[k]}`);
    namesItsLine(cell, lines[k], what);
  }
}

// What the picture of `file` in the result list draws: its rectangles and
// lines where they are on the screen, their fills and names.
function drawn(page, item) {
  return page.evaluate(item => {
    const svg = document.querySelector(`${item} figure svg`);
    const place = e => {
      const r = e.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
    };
    const name = e => e.getAttribute("aria-label") ?? e.querySelector("title")?.textContent ?? "";
    return {
      rects: [...svg.querySelectorAll("rect")].map(r => ({
        ...place(r), fill: getComputedStyle(r).fill, name: name(r)})),
      lines: [...svg.querySelectorAll("line")].map(place),
    };
  }, item);
}

// Opens the picture of each result file, checks it against the file's text
// `texts[file]` and closes it. The value of a shape the mouse is over is named
// below the picture.
export async function checkPictures(page, texts, decimal) {
  for (const [file, text] of Object.entries(texts)) {
    const lines = text.split("\r\n").slice(0, -1);
    const values = lines.map(line => Number(line.replace(decimal, ".")));
    assert.ok(values.every(Number.isFinite), `${file} holds numbers`);
    const item = `#ResultFileList > li:has(a[download="${file}"])`;
    await page.clickOn(`${item} button.picture`);
    const shapes = await drawn(page, item);
    const count = values.length / 9;
    switch (file) {
    case "Omega.txt": checkHeatMap(shapes, values, lines); break;
    case "lamda.txt": case "lamda-S.txt": checkBars(shapes, values, lines); break;
    case "v.txt": case "v-S.txt": checkPatterns(shapes, values, lines, 9, (j, s) => 9 * s + j); break;
    case "FinalV.txt": checkPatterns(shapes, values, lines, count, (j, s) => count * s + j); break;
    case "V_T.txt": checkPatterns(shapes, values, lines, count, (j, s) => 9 * j + s); break;
    default: assert.fail(`no picture for ${file}`);
    }
    // A file of no vectors (no component kept) is drawn as such, in words.
    if (!values.length) {
      const caption = await page.evaluate(item =>
        document.querySelector(`${item} figcaption`).textContent, item);
      assert.match(caption, /no component is kept/, `${file}'s empty picture`);
    }
    // The largest shape, the last of them, where a mouse can point at it.
    const size = r => Math.min(r.right - r.left, r.bottom - r.top);
    const largest = shapes.rects.reduce((a, r, k) => (size(r) >= size(shapes.rects[a]) ? k : a), 0);
    if (shapes.rects.length && size(shapes.rects[largest]) >= 4) {
      await page.hover(`${item} figure svg rect`, largest);
      const caption = await page.evaluate(item =>
        document.querySelector(`${item} figcaption`).textContent, item);
      assert.equal(caption, shapes.rects[largest].name, `${file}: the caption under the mouse`);
    }
    await page.clickOn(`${item} button.picture`);
    assert.equal(await page.evaluate(item => document.querySelector(`${item} figure`).hidden, item),
                 true, `${file}'s picture hidden again`);
  }
}
