/* global PageDom, PageNumbers */
// Pictures of the result files, drawn from the numbers the file itself holds
// (its text read back with the page's separators), so that a picture shows
// exactly what its file says. What each file holds, the pixels of a pattern
// and their places, and the eigenvalue above which a component is kept are
// the program's, written into the page when it was built (ProgramFacts).
//
// A picture is a grid for a screen reader: rows of cells, each cell named
// with its value, one tab stop, the arrow keys (and Home, End) going from
// cell to cell. Each value is named on hover too (an SVG title), and the
// value of the cell pointed at or focused is shown below the picture.
const PagePictures = {
  facts: JSON.parse(document.getElementById("ProgramFacts").textContent),

  // The file's lines and their values.
  numbers(bytes) {
    const lines = new TextDecoder().decode(bytes).split("\r\n");
    lines.pop(); // after the last line end
    return {lines: lines, values: lines.map(PageNumbers.parse)};
  },

  // A cell of the grid, its value named.
  cell(tag, attributes, name) {
    return PageDom.svg(tag, Object.assign({role: "gridcell", tabindex: -1, "aria-label": name},
                                          attributes),
                       PageDom.svg("title", {}, name));
  },

  // A picture of `width` x `height` that shrinks with a narrow screen: its
  // rows of cells, then what only the eye needs. Its cells are its one tab
  // stop, not the picture itself; a picture without cells (of a file that
  // holds no vector) is an image, named by its caption, and no tab stop.
  picture(width, height, rows, drawing) {
    const viewBox = "0 0 " + width + " " + height;
    if (!rows.some(cells => cells.length))
      return PageDom.svg("svg", {width: width, height: height, role: "img", viewBox: viewBox},
                         ...drawing);
    const picture = PageDom.svg("svg", {width: width, height: height, role: "grid", tabindex: -1,
                                        viewBox: viewBox},
                                ...rows.map(cells => PageDom.svg("g", {role: "row"}, ...cells)),
                                PageDom.svg("g", {"aria-hidden": "true"}, ...drawing));
    rows[0][0].setAttribute("tabindex", 0);
    picture.addEventListener("keydown", event => PagePictures.move(event, rows));
    return picture;
  },

  // The arrow keys, Home and End move the focus, and the one tab stop, from
  // cell to cell of `rows`.
  move(event, rows) {
    const row = rows.findIndex(cells => cells.includes(event.target));
    if (row < 0) return;
    const column = rows[row].indexOf(event.target);
    const to = {
      ArrowLeft: [row, column - 1], ArrowRight: [row, column + 1],
      ArrowUp: [row - 1, column], ArrowDown: [row + 1, column],
      Home: [row, 0], End: [row, rows[row].length - 1],
    }[event.key];
    if (!to) return;
    event.preventDefault();
    const cell = rows[to[0]] && rows[to[0]][to[1]];
    if (!cell) return;
    event.target.setAttribute("tabindex", -1);
    cell.setAttribute("tabindex", 0);
    cell.focus();
  },

  css(red, green, blue) {
    return "rgb(" + red + ", " + green + ", " + blue + ")";
  },

  label(x, y, text) {
    return PageDom.svg("text", {x: x, y: y, "text-anchor": "middle", "font-size": 11}, text);
  },

  // The scatter matrix, row by row: red for positive, blue for negative
  // entries, the deeper the larger their magnitude.
  heatMap(numbers) {
    const cell = 22, n = PagePictures.facts.pixels;
    const largest = Math.max(...numbers.values.map(Math.abs)) || 1;
    const rows = Array.from({length: n}, (_, row) => numbers.values.slice(row * n, row * n + n)
      .map((value, column) => {
        const t = Math.round(255 * (1 - Math.abs(value) / largest));
        return PagePictures.cell("rect", {
          x: column * cell + 0.5, y: row * cell + 0.5, width: cell, height: cell, stroke: "#999",
          fill: value >= 0 ? PagePictures.css(255, t, t) : PagePictures.css(t, t, 255),
        }, "row " + (row + 1) + ", column " + (column + 1) + ": " + numbers.lines[row * n + column]);
      }));
    return {picture: PagePictures.picture(n * cell + 1, n * cell + 1, rows, []),
            about: n + " \u00d7 " + n + ", red positive, blue negative, white 0"};
  },

  // The eigenvalues: a bar each on a logarithmic scale (log10 of 1 + |value|),
  // and the line above which a component is kept; the kept ones are teal.
  eigenvalueBars(numbers) {
    const bar = 26, gap = 6, height = 150, top = 12;
    const threshold = PagePictures.facts.keptAbove;
    const scale = value => Math.log10(1 + Math.abs(value));
    const highest = Math.max(scale(threshold), ...numbers.values.map(scale));
    const y = value => top + height - height * scale(value) / highest;
    const width = numbers.values.length * (bar + gap) + gap;
    const x = k => gap + k * (bar + gap);
    const bars = numbers.values.map((value, k) => {
      const kept = value > threshold;
      return PagePictures.cell("rect", {
        x: x(k), y: y(value), width: bar, height: Math.max(1, top + height - y(value)),
        fill: kept ? "#008080" : "#a0a0a0",
      }, "eigenvalue " + (k + 1) + ": " + numbers.lines[k] + (kept ? ", kept" : ", not kept"));
    });
    const drawing = numbers.values.map((_, k) => PagePictures.label(x(k) + bar / 2,
                                                                   top + height + 14, String(k + 1)));
    drawing.push(PageDom.svg("line", {x1: 0, x2: width, y1: y(threshold), y2: y(threshold),
                                      stroke: "#ff0080", "stroke-dasharray": "4 2"}),
                 PageDom.svg("text", {x: width + 4, y: y(threshold) + 4, "font-size": 11},
                             threshold.toFixed(1)));
    return {picture: PagePictures.picture(width + 40, top + height + 20, [bars], drawing),
            about: "logarithmic scale; teal above " + threshold.toFixed(1) +
                   ", the kept components"};
  },

  // Eigenvectors, each as a pattern of grey pixels placed as the grids' boxes
  // they come from; mid grey is 0, white and black the largest magnitude of
  // that vector. `transposed`: a vector a line of the file rather than a
  // column. The grid's rows are the patterns' rows, vector after vector.
  eigenPatterns(numbers, transposed) {
    const {pixels, places} = PagePictures.facts;
    const count = numbers.values.length / pixels;
    const side = 1 + Math.max(...places.flat());
    const cell = 16, size = side * cell, gap = 14;
    const rows = Array.from({length: side}, () => []);
    const drawing = [];
    for (let j = 0; j < count; ++j) {
      const index = slot => transposed ? j * pixels + slot : slot * count + j;
      let largest = 0;
      for (let slot = 0; slot < pixels; ++slot)
        largest = Math.max(largest, Math.abs(numbers.values[index(slot)]));
      const left = j * (size + gap);
      const cells = places.map(([row, column], slot) => {
        const k = index(slot);
        const grey = Math.round(127.5 + 127.5 * numbers.values[k] / (largest || 1));
        return {row: row, column: column, shape: PagePictures.cell("rect", {
          x: left + column * cell + 0.5, y: row * cell + 0.5, width: cell, height: cell,
          fill: PagePictures.css(grey, grey, grey), stroke: "#999",
        }, "vector " + (j + 1) + ", slot " + (slot + 1) + ": " + numbers.lines[k])};
      });
      cells.sort((a, b) => a.column - b.column)
        .forEach(c => rows[c.row].push(c.shape));
      drawing.push(PagePictures.label(left + size / 2, size + 14, String(j + 1)));
    }
    const kept = PagePictures.facts.keptAbove.toFixed(1);
    const height = count ? size + 18 : 0;
    return {picture: PagePictures.picture(count * (size + gap), height, rows, drawing),
            about: count ? count + " vectors; mid grey 0, white and black each vector's largest size"
                         : "no vectors: no eigenvalue is above " + kept + ", no component is kept"};
  },

  draw(name, bytes) {
    const numbers = PagePictures.numbers(bytes);
    switch (PagePictures.facts.files[name]) {
      case "scatter matrix": return PagePictures.heatMap(numbers);
      case "eigenvalues": return PagePictures.eigenvalueBars(numbers);
      case "eigenvector columns": return PagePictures.eigenPatterns(numbers, false);
      case "eigenvector rows": return PagePictures.eigenPatterns(numbers, true);
      default: return null;
    }
  },

  // The button that shows and hides the picture of file `name`, drawn from
  // `bytes()` when first shown.
  button(name, bytes) {
    const button = PageDom.html("button", {type: "button", class: "picture",
                                           "aria-expanded": "false",
                                           "aria-label": "Picture of " + name}, "Picture");
    let figure = null;
    button.addEventListener("click", () => {
      if (!figure) {
        const drawn = PagePictures.draw(name, bytes());
        drawn.picture.setAttribute("aria-label", name + ": " + drawn.about);
        const caption = PageDom.html("figcaption", {}, drawn.about);
        figure = PageDom.html("figure", {}, drawn.picture, caption);
        const show = event => {
          const cell = event.target.closest("[role=gridcell]");
          caption.textContent = cell ? cell.getAttribute("aria-label") : drawn.about;
        };
        drawn.picture.addEventListener("focusin", show);
        drawn.picture.addEventListener("mouseover", show);
        button.after(figure);
      } else {
        figure.hidden = !figure.hidden;
      }
      button.setAttribute("aria-expanded", String(!figure.hidden));
    });
    return button;
  },
};
