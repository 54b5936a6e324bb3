// The page's side of the form: it finds the form's elements, which the C++
// side then reaches by their numbers, passes on the buttons' clicks (which
// the shell catches) and shows the modal dialog.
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

  // The element of a control of the form's markup.
  find(name) {
    const element = document.getElementById(name);
    if (!element) throw new Error("The page has no control " + name);
    return Page.elements.push(element) - 1;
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
  click(button) {
    if (Page.busy) return Promise.resolve();
    Page.busy = true;
    const element = Page.elements.indexOf(button);
    return ccall("page_button_clicked", null, ["number"], [element], {async: true})
      .finally(() => { Page.busy = false; });
  },

  // The program has started: the clicks made before are handled in turn.
  async run() {
    Page.running = true;
    for (const button of clicksBeforeStart.splice(0)) await Page.click(button);
  },

  // Shows the modal dialog; resolves once it is closed, by OK, Enter or Escape.
  showDialog(caption, text, error) {
    const dialog = document.getElementById("MessageDialog");
    dialog.classList.toggle("error", !!error);
    document.getElementById("DialogCaption").textContent = caption;
    document.getElementById("DialogText").textContent = text;
    return new Promise(resolve => {
      dialog.addEventListener("close", resolve, {once: true});
      dialog.showModal();
      document.getElementById("DialogOK").focus();
    });
  },
};

document.getElementById("DialogOK").addEventListener("click", () => {
  document.getElementById("MessageDialog").close();
});
