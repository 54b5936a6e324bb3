// The bench's reference page: the form's 63 controls made by plain
// JavaScript, without WebAssembly, in the page's own shell (its style sheet,
// frame and caption), where web_bench.py puts this script in place of the
// form's markup, after the form's table (tests/LayoutTable.h, as the build
// writes it) as LayoutTable.
/* global LayoutTable */
(() => {
  const form = document.getElementById('Form1');
  document.getElementById('Caption').textContent = 'PCA Test';
  form.style.width = '419px';
  form.style.height = '522px';
  // The frame around the window, sized as the page sizes it: left without
  // a size, it would clip the form away and leave nothing to paint.
  const frame = document.getElementById('Frame').style;
  frame.width = '421px';
  frame.height = '547px';
  form.style.fontSize = '11px';
  document.getElementById('Window').style.fontFamily =
    '"MS Sans Serif", "Liberation Sans", Arial, "DejaVu Sans", "Microsoft Sans Serif", ' +
    'Helvetica, Roboto, "Noto Sans", "Malgun Gothic", "Apple SD Gothic Neo", "Noto Sans KR", ' +
    '"Noto Sans CJK KR", NanumGothic, NanumBarunGothic, UnDotum, sans-serif';

  function place(element, id, left, top, width, height) {
    element.id = id;
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    if (width) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    }
    form.appendChild(element);
    return element;
  }
  for (const {name, left, top, caption, pixels, bold, teal} of LayoutTable.labels) {
    const label = document.createElement('div');
    label.className = 'label';
    label.textContent = caption;
    label.style.fontSize = pixels + 'px';
    if (bold) label.style.fontWeight = 'bold';
    if (teal) label.style.color = 'rgb(0, 128, 128)';
    place(label, name, left, top);
  }
  for (const {name, left, top, width, height, caption, enabled} of LayoutTable.buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.disabled = !enabled;
    place(button, name, left, top, width, height);
  }
  for (const {name, left, tops, enabled, defaults} of LayoutTable.grids) {
    defaults.forEach((text, i) => {
      const box = document.createElement('input');
      box.type = 'text';
      box.value = text;
      box.disabled = !enabled;
      place(box, `${name}_${i + 1}`, left + 30 * (i % 3), tops[Math.floor(i / 3)], 25, 21);
    });
  }
  const {left, top, width, height, fill} = LayoutTable.marker;
  const marker = document.createElement('div');
  marker.className = 'shape';
  marker.style.backgroundColor = `rgb(${fill.join(', ')})`;
  marker.hidden = true;
  place(marker, 'Shape1', left, top, width, height);
})();
