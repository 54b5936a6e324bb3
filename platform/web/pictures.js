// Pictures of the result files, drawn from the numbers the file itself holds
// (its text read back with the page's separators), so that a picture shows
// exactly what its file says. Each value is named on hover (an SVG title)
// and on focus, in the caption below the picture.
Object.assign(Page, {
  // The file's lines and their values.
  fileNumbers(bytes) {
    const separators = Page.numberSeparators();
    const lines = new TextDecoder().decode(bytes).split("\r\n");
    lines.pop(); // after the last line end
    const value = line => {
      let text = separators.group ? line.split(separators.group).join("") : line;
      return Number(text.replace(separators.decimal, "."));
    };
    return {lines: lines, values: lines.map(value)};
  },

  svg(tag, attributes, parent) {
    const element = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const name in attributes) element.setAttribute(name, attributes[name]);
    if (parent) parent.appendChild(element);
    return element;
  },

  // A shape that names its value on hover and, focused, in the caption.
  valueShape(tag, attributes, parent, name) {
    const shape = Page.svg(tag, Object.assign({tabindex: 0, "aria-label": name}, attributes),
                           parent);
    Page.svg("title", {}, shape).textContent = name;
    return shape;
  },

  // A picture of `width` x `height` that shrinks with a narrow screen.
  picture(width, height) {
    return Page.svg("svg", {width: width, height: height, viewBox: "0 0 " + width + " " + height});
  },

  greyCss(level) {
    return Page.css(level << 16 | level << 8 | level);
  },

  // Omega.txt: the 9 x 9 scatter matrix, row by row; red for positive,
  // blue for negative entries, the deeper the larger their magnitude.
  heatMap(numbers) {
    const cell = 22, n = 9;
    const picture = Page.picture(n * cell + 1, n * cell + 1);
    const largest = Math.max(...numbers.values.map(Math.abs)) || 1;
    numbers.values.forEach((value, k) => {
      const row = Math.floor(k / n), column = k % n;
      const t = Math.round(255 * (1 - Math.abs(value) / largest));
      const colour = value >= 0 ? 255 << 16 | t << 8 | t : t << 16 | t << 8 | 255;
      Page.valueShape("rect", {x: column * cell + 0.5, y: row * cell + 0.5, width: cell,
                               height: cell, fill: Page.css(colour), stroke: "#999"},
                      picture, "row " + (row + 1) + ", column " + (column + 1) + ": " +
                               numbers.lines[k]);
    });
    return {picture: picture, about: "9 \u00d7 9, red positive, blue negative, white 0"};
  },

  // lamda.txt, lamda-S.txt: a bar for each eigenvalue on a logarithmic scale
  // (log10 of 1 + |value|), and the line at 1.0 above which a component is
  // kept; the kept ones are teal.
  eigenvalueBars(numbers) {
    const bar = 26, gap = 6, height = 150, top = 12;
    const scale = value => Math.log10(1 + Math.abs(value));
    const highest = Math.max(scale(1), ...numbers.values.map(scale));
    const y = value => top + height - height * scale(value) / highest;
    const width = numbers.values.length * (bar + gap) + gap;
    const picture = Page.picture(width + 40, top + height + 20);
    numbers.values.forEach((value, k) => {
      const kept = value > 1.0;
      const x = gap + k * (bar + gap);
      Page.valueShape("rect", {x: x, y: y(value), width: bar,
                               height: Math.max(1, top + height - y(value)),
                               fill: kept ? "#008080" : "#a0a0a0"},
                      picture, "eigenvalue " + (k + 1) + ": " + numbers.lines[k] +
                               (kept ? ", kept" : ", not kept"));
      Page.svg("text", {x: x + bar / 2, y: top + height + 14, "text-anchor": "middle",
                        "font-size": 11}, picture).textContent = k + 1;
    });
    Page.svg("line", {x1: 0, x2: width, y1: y(1), y2: y(1), stroke: "#ff0080",
                      "stroke-dasharray": "4 2"}, picture);
    Page.svg("text", {x: width + 4, y: y(1) + 4, "font-size": 11}, picture).textContent = "1.0";
    return {picture: picture, about: "logarithmic scale; teal above 1.0, the kept components"};
  },

  // v.txt, v-S.txt, FinalV.txt, V_T.txt: each eigenvector as a 3 x 3 grey
  // pattern in the grids' slot order (slot = 3 * column + row); mid grey is
  // 0, white and black the largest magnitude of that vector.
  eigenPatterns(numbers, transposed) {
    const count = numbers.values.length / 9;
    const cell = 16, size = 3 * cell, gap = 14;
    const picture = Page.picture(count * (size + gap), size + 18);
    for (let j = 0; j < count; ++j) {
      const index = slot => transposed ? j * 9 + slot : slot * count + j;
      let largest = 0;
      for (let slot = 0; slot < 9; ++slot)
        largest = Math.max(largest, Math.abs(numbers.values[index(slot)]));
      const left = j * (size + gap);
      for (let slot = 0; slot < 9; ++slot) {
        const k = index(slot);
        const grey = Math.round(127.5 + 127.5 * numbers.values[k] / (largest || 1));
        Page.valueShape("rect", {x: left + Math.floor(slot / 3) * cell + 0.5,
                                 y: slot % 3 * cell + 0.5, width: cell, height: cell,
                                 fill: Page.greyCss(grey), stroke: "#999"},
                        picture, "vector " + (j + 1) + ", slot " + (slot + 1) + ": " +
                                 numbers.lines[k]);
      }
      Page.svg("text", {x: left + size / 2, y: size + 14, "text-anchor": "middle",
                        "font-size": 11}, picture).textContent = j + 1;
    }
    return {picture: picture,
            about: count + " vectors; mid grey 0, white and black each vector's largest size"};
  },

  pictureOf(file) {
    const numbers = Page.fileNumbers(file.bytes);
    switch (file.name) {
      case "Omega.txt": return Page.heatMap(numbers);
      case "lamda.txt": case "lamda-S.txt": return Page.eigenvalueBars(numbers);
      case "v.txt": case "v-S.txt": case "FinalV.txt": return Page.eigenPatterns(numbers, false);
      case "V_T.txt": return Page.eigenPatterns(numbers, true);
    }
    return null;
  },

  // The button that shows and hides the file's picture, made when first shown.
  pictureButton(file) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "picture";
    button.textContent = "Picture";
    button.setAttribute("aria-expanded", "false");
    button.setAttribute("aria-label", "Picture of " + file.name);
    let figure = null;
    button.addEventListener("click", () => {
      if (!figure) {
        const drawn = Page.pictureOf(file);
        figure = document.createElement("figure");
        const caption = document.createElement("figcaption");
        caption.textContent = drawn.about;
        figure.append(drawn.picture, caption);
        const show = event => {
          const title = event.target.querySelector && event.target.querySelector("title");
          caption.textContent = title ? title.textContent : drawn.about;
        };
        drawn.picture.addEventListener("focusin", show);
        drawn.picture.addEventListener("mouseover", show);
        button.parentNode.appendChild(figure);
      } else {
        figure.hidden = !figure.hidden;
      }
      button.setAttribute("aria-expanded", String(!figure.hidden));
    });
    return button;
  },
});
