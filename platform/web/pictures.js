/* global PageDom, PageNumbers */
// Pictures of the result files, drawn from the numbers the file itself holds
// (its text read back with the page's separators), so that a picture shows
// exactly what its file says. What each file holds, the pixels of a pattern
// and their places, and the eigenvalue above which a component is kept are
// the program's, written into the page when it was built (ProgramFacts).
// Each value is named on hover (an SVG title) and on focus, in the caption
// below the picture.
const PagePictures = {
  facts: JSON.parse(document.getElementById("ProgramFacts").textContent),

  // The file's lines and their values.
  numbers(bytes) {
    const lines = new TextDecoder().decode(bytes).split("\r\n");
    lines.pop(); // after the last line end
    return {lines: lines, values: lines.map(PageNumbers.parse)};
  },

  // A shape that names its value on hover and, focused, in the caption.
  valueShape(tag, attributes, name) {
    return PageDom.svg(tag, Object.assign({tabindex: 0, "aria-label": name}, attributes),
                       PageDom.svg("title", {}, name));
  },

  // A picture of `width` x `height` that shrinks with a narrow screen.
  picture(width, height, ...shapes) {
    return PageDom.svg("svg", {width: width, height: height,
                               viewBox: "0 0 " + width + " " + height}, ...shapes);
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
    const cells = numbers.values.map((value, k) => {
      const row = Math.floor(k / n), column = k % n;
      const t = Math.round(255 * (1 - Math.abs(value) / largest));
      return PagePictures.valueShape("rect", {
        x: column * cell + 0.5, y: row * cell + 0.5, width: cell, height: cell, stroke: "#999",
        fill: value >= 0 ? PagePictures.css(255, t, t) : PagePictures.css(t, t, 255),
      }, "row " + (row + 1) + ", column " + (column + 1) + ": " + numbers.lines[k]);
    });
    return {picture: PagePictures.picture(n * cell + 1, n * cell + 1, ...cells),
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
    const shapes = numbers.values.flatMap((value, k) => {
      const kept = value > threshold;
      const x = gap + k * (bar + gap);
      return [
        PagePictures.valueShape("rect", {
          x: x, y: y(value), width: bar, height: Math.max(1, top + height - y(value)),
          fill: kept ? "#008080" : "#a0a0a0",
        }, "eigenvalue " + (k + 1) + ": " + numbers.lines[k] + (kept ? ", kept" : ", not kept")),
        PagePictures.label(x + bar / 2, top + height + 14, String(k + 1)),
      ];
    });
    const line = PageDom.svg("line", {x1: 0, x2: width, y1: y(threshold), y2: y(threshold),
                                      stroke: "#ff0080", "stroke-dasharray": "4 2"});
    const mark = PageDom.svg("text", {x: width + 4, y: y(threshold) + 4, "font-size": 11},
                             threshold.toFixed(1));
    return {picture: PagePictures.picture(width + 40, top + height + 20, ...shapes, line, mark),
            about: "logarithmic scale; teal above " + threshold.toFixed(1) +
                   ", the kept components"};
  },

  // Eigenvectors, each as a pattern of grey pixels placed as the grids' boxes
  // they come from; mid grey is 0, white and black the largest magnitude of
  // that vector. `transposed`: a vector a line of the file rather than a
  // column.
  eigenPatterns(numbers, transposed) {
    const {pixels, places} = PagePictures.facts;
    const count = numbers.values.length / pixels;
    const side = 1 + Math.max(...places.flat());
    const cell = 16, size = side * cell, gap = 14;
    const shapes = [];
    for (let j = 0; j < count; ++j) {
      const index = slot => transposed ? j * pixels + slot : slot * count + j;
      let largest = 0;
      for (let slot = 0; slot < pixels; ++slot)
        largest = Math.max(largest, Math.abs(numbers.values[index(slot)]));
      const left = j * (size + gap);
      places.forEach(([row, column], slot) => {
        const k = index(slot);
        const grey = Math.round(127.5 + 127.5 * numbers.values[k] / (largest || 1));
        shapes.push(PagePictures.valueShape("rect", {
          x: left + column * cell + 0.5, y: row * cell + 0.5, width: cell, height: cell,
          fill: PagePictures.css(grey, grey, grey), stroke: "#999",
        }, "vector " + (j + 1) + ", slot " + (slot + 1) + ": " + numbers.lines[k]));
      });
      shapes.push(PagePictures.label(left + size / 2, size + 14, String(j + 1)));
    }
    return {picture: PagePictures.picture(count * (size + gap), size + 18, ...shapes),
            about: count + " vectors; mid grey 0, white and black each vector's largest size"};
  },

  draw(name, bytes) {
    const numbers = PagePictures.numbers(bytes);
    switch (PagePictures.facts.files[name]) {
      case "scatter matrix": return PagePictures.heatMap(numbers);
      case "eigenvalues": return PagePictures.eigenvalueBars(numbers);
      case "eigenvector columns": return PagePictures.eigenPatterns(numbers, false);
      case "eigenvector rows": return PagePictures.eigenPatterns(numbers, true);
    }
    return null;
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
        const caption = PageDom.html("figcaption", {}, drawn.about);
        figure = PageDom.html("figure", {}, drawn.picture, caption);
        const show = event => {
          const title = event.target.querySelector && event.target.querySelector("title");
          caption.textContent = title ? title.textContent : drawn.about;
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
