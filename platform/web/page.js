// The page's side of the form: it makes the form's elements, which the C++
// side then reaches by their numbers, shows the modal dialog and scales the
// form to a narrow screen.
var Page = {
  elements: [],
  busy: false, // a handler is running, perhaps waiting for the dialog

  css(colour) {
    return "rgb(" + (colour >> 16 & 255) + ", " + (colour >> 8 & 255) + ", " + (colour & 255) + ")";
  },

  // A string for the C++ side, which frees it.
  newString(text) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  },

  numberSeparators() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(12345.5);
    const part = type => (parts.find(p => p.type == type) || {value: ""}).value;
    return {decimal: part("decimal"), group: part("group")};
  },

  createForm(caption, width, height, fonts, fontHeight) {
    const form = document.getElementById("Form1");
    document.getElementById("Caption").textContent = caption;
    document.title = caption;
    form.style.width = width + "px";
    form.style.height = height + "px";
    document.getElementById("Window").style.fontFamily = fonts;
    form.style.fontSize = fontHeight + "px";
    Page.form = form;
    Page.formWidth = width;
    Page.formHeight = height;
    Page.fit();
    addEventListener("resize", Page.fit);
  },

  // One element of the form at its place.
  place(element, name, left, top, width, height) {
    element.id = name;
    element.style.left = left + "px";
    element.style.top = top + "px";
    if (width) {
      element.style.width = width + "px";
      element.style.height = height + "px";
    }
    Page.form.appendChild(element);
    return Page.elements.push(element) - 1;
  },

  createLabel(name, left, top, text, fontHeight, bold, colour) {
    const label = document.createElement("div");
    label.className = "label";
    label.textContent = text;
    label.style.fontSize = fontHeight + "px";
    if (bold) label.style.fontWeight = "bold";
    if (colour >= 0) label.style.color = Page.css(colour);
    return Page.place(label, name, left, top);
  },

  createButton(name, left, top, width, height, caption, enabled) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = caption;
    button.disabled = !enabled;
    const element = Page.place(button, name, left, top, width, height);
    button.addEventListener("click", () => Page.click(element));
    return element;
  },

  createBox(name, accessible, left, top, width, height, text, enabled) {
    const box = document.createElement("input");
    box.type = "text";
    box.value = text;
    box.disabled = !enabled;
    box.setAttribute("aria-label", accessible);
    box.setAttribute("inputmode", "decimal");
    box.autocomplete = "off";
    box.spellcheck = false;
    return Page.place(box, name, left, top, width, height);
  },

  createShape(name, left, top, width, height, fill, visible) {
    const shape = document.createElement("div");
    shape.className = "shape";
    shape.style.backgroundColor = Page.css(fill);
    shape.hidden = !visible;
    return Page.place(shape, name, left, top, width, height);
  },

  text(element) {
    const control = Page.elements[element];
    return control.tagName == "INPUT" ? control.value : control.textContent;
  },

  setText(element, text) {
    const control = Page.elements[element];
    if (control.tagName == "INPUT") control.value = text;
    else control.textContent = text;
  },

  // A painted box: its grey, and text colours that stay readable on it.
  setColours(element, background, text, disabled) {
    const style = Page.elements[element].style;
    style.backgroundColor = Page.css(background);
    style.setProperty("--text", Page.css(text));
    style.setProperty("--disabled-text", Page.css(disabled));
  },

  // The handler of a click runs to its end before the next click counts.
  click(element) {
    if (Page.busy) return;
    Page.busy = true;
    ccall("page_button_clicked", null, ["number"], [element], {async: true})
      .finally(() => { Page.busy = false; });
  },

  // Shows the modal dialog; resolves once it is closed, by OK, Enter or Escape.
  showDialog(caption, text) {
    const dialog = document.getElementById("MessageDialog");
    document.getElementById("DialogCaption").textContent = caption;
    document.getElementById("DialogText").textContent = text;
    return new Promise(resolve => {
      dialog.addEventListener("close", resolve, {once: true});
      dialog.showModal();
      document.getElementById("DialogOK").focus();
    });
  },

  // On a screen narrower than the form, the form shrinks to its width. The
  // sizes are the style sheet's, so that no layout is needed before the
  // form's first paint: a margin of 8, a border of 1 and a caption of 23.
  fit() {
    const width = Page.formWidth + 2, height = Page.formHeight + 25;
    const scale = Math.min(1, (document.documentElement.clientWidth - 16) / width);
    document.getElementById("Window").style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    const frame = document.getElementById("Frame").style;
    frame.width = width * scale + "px";
    frame.height = height * scale + "px";
  },
};

document.getElementById("DialogOK").addEventListener("click", () => {
  document.getElementById("MessageDialog").close();
});
