// The bench's reference page: the form's 63 controls made by plain
// JavaScript, without WebAssembly, in the page's own shell (its style sheet,
// frame and caption), where web_bench.py puts this script in place of the
// form's markup.
(() => {
  const form = document.getElementById('Form1');
  document.getElementById('Caption').textContent = 'PCA Test';
  form.style.width = '419px';
  form.style.height = '522px';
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
  for (const [id, left, top, text, size, bold, teal] of [
      ['Label1', 48, 36, 'x1', 13, true], ['Label2', 150, 36, 'x2', 13, true],
      ['Label3', 252, 36, 'x3', 13, true], ['Label4', 354, 36, 'x4', 13, true],
      ['LblX1', 30, 150, '', 11], ['LblX2', 144, 150, '', 11], ['LblX3', 246, 150, '', 11],
      ['LblX4', 348, 150, '', 11],
      ['Label6', 15, 182, 'Hint : x1 ~ x4 Edit박스에 숫자를 입력하여 변경 가능함', 11, true, true],
      ['LblRoof', 313, 241, '', 11, true], ['Label5', 184, 286, 'Input', 13, true],
      ['Label7', 69, 402, 'Hint : Input Edit박스에 숫자를 입력하여 변경 가능함', 11, true, true]]) {
    const label = document.createElement('div');
    label.className = 'label';
    label.textContent = text;
    label.style.fontSize = size + 'px';
    if (bold) label.style.fontWeight = 'bold';
    if (teal) label.style.color = 'rgb(0, 128, 128)';
    place(label, id, left, top);
  }
  for (const [id, left, top, width, height, text, enabled] of [
      ['BtnNew', 138, 8, 127, 25, 'New', true],
      ['BtnInit', 95, 200, 211, 37, '1. Initial Variables', false],
      ['BtnPCA', 95, 244, 211, 37, '2. Calulate PCA', false],
      ['BtnInput', 95, 421, 211, 37, '3. Pattern ', false],
      ['BtnDistance', 95, 475, 211, 37, '4. Distance', false]]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = text;
    button.disabled = !enabled;
    place(button, id, left, top, width, height);
  }
  for (const [id, name, left, top, enabled, texts] of [
      ['EditX1', 'x1', 12, 60, true, '225 251 0 229 33 255 48 238 217'],
      ['EditX2', 'x2', 114, 60, true, '10 255 17 219 18 255 24 247 2'],
      ['EditX3', 'x3', 216, 60, true, '196 232 243 35 59 57 234 244 226'],
      ['EditX4', 'x4', 318, 60, true, '255 255 249 223 0 255 224 255 235'],
      ['EditY', 'Input', 157, 310, false, '20 244 44 246 21 244 4 255 2']]) {
    texts.split(' ').forEach((text, i) => {
      const box = document.createElement('input');
      box.type = 'text';
      box.value = text;
      box.disabled = !enabled;
      box.setAttribute('aria-label', `${name}, box ${i + 1}`);
      place(box, `${id}_${i + 1}`, left + 30 * (i % 3), top + 30 * Math.floor(i / 3), 25, 21);
    });
  }
  const marker = document.createElement('div');
  marker.className = 'shape';
  marker.style.backgroundColor = 'rgb(255, 0, 128)';
  marker.hidden = true;
  place(marker, 'Shape1', 340, 167, 49, 13);
})();
