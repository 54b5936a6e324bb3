/* global PageStart */
// The form's side of the page: it finds the form's elements, which the
// program then reaches by their numbers, and passes on the buttons' clicks.
const PageForm = {
  elements: [],
  busy: false,       // a handler or a folder's writing is running, perhaps waiting
  named: new Set(),   // the elements the program has named
  renamed: false,     // during the click running
  speaking: 0,        // the timer that puts the answer into the live region

  // The element of a control of the form's markup.
  find(name) {
    const element = document.getElementById(name);
    if (!element) throw new Error("The page has no control " + name);
    return PageForm.elements.push(element) - 1;
  },

  enabled(element) {
    return !PageForm.elements[element].disabled;
  },

  setEnabled(element, enabled) {
    PageForm.elements[element].disabled = !enabled;
  },

  visible(element) {
    return !PageForm.elements[element].hidden;
  },

  setVisible(element, visible) {
    PageForm.elements[element].hidden = !visible;
  },

  left(element) {
    return parseInt(PageForm.elements[element].style.left, 10);
  },

  setLeft(element, left) {
    PageForm.elements[element].style.left = left + "px";
  },

  text(element) {
    const control = PageForm.elements[element];
    return control.tagName === "INPUT" ? control.value : control.textContent;
  },

  setText(element, text) {
    const control = PageForm.elements[element];
    if (control.tagName === "INPUT") control.value = text;
    else control.textContent = text;
  },

  css(colour) {
    return "rgb(" + (colour >> 16 & 255) + ", " + (colour >> 8 & 255) + ", " + (colour & 255) + ")";
  },

  // A painted box: its grey, and text colours that stay readable on it.
  setColours(element, background, text, disabled) {
    const style = PageForm.elements[element].style;
    style.backgroundColor = PageForm.css(background);
    style.setProperty("--text", PageForm.css(text));
    style.setProperty("--disabled-text", PageForm.css(disabled));
  },

  focusAndSelectAll(element) {
    const box = PageForm.elements[element];
    box.focus();
    box.select();
  },

  setAccessibleName(element, name) {
    PageForm.elements[element].setAttribute("aria-label", name);
    PageForm.named.add(PageForm.elements[element]);
    PageForm.renamed = true;
  },

  // After a click that renamed something, the page's live region says once
  // what the program names and shows beside the controls, in the page's
  // order: after "4. Distance" the distances and the marker ("x1: 518, …,
  // nearest: x2"). What is hidden or empty ("nearest: none") goes unsaid; an
  // answer no longer shown is taken back.
  speak() {
    if (!PageForm.renamed) return;
    PageForm.renamed = false;
    const said = [...PageForm.named]
      .filter(e => e.tagName !== "INPUT" && e.tagName !== "BUTTON" && !e.hidden &&
                   (e.tagName !== "OUTPUT" || e.textContent !== ""))
      .sort((a, b) => a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1)
      .map(e => e.getAttribute("aria-label"));
    const region = document.getElementById("Spoken");
    region.textContent = "";
    // A new text, even the same words again, is spoken once it is in place.
    clearTimeout(PageForm.speaking);
    if (said.length > 0)
      PageForm.speaking = setTimeout(() => { region.textContent = said.join(", "); }, 50);
  },

  // Runs `work`, which returns a promise, unless a handler or another such
  // work is running: one thing at a time, a click meanwhile counts for
  // nothing, as on the desktop while a dialog is open.
  alone(work) {
    if (PageForm.busy) return Promise.resolve();
    PageForm.busy = true;
    return work().finally(() => { PageForm.busy = false; });
  },

  click(button) {
    const element = PageForm.elements.indexOf(button);
    return PageForm.alone(() => ccall("page_button_clicked", null, ["number"], [element],
                                      {async: true}).then(PageForm.speak));
  },

  // The program has started.
  run() {
    PageForm.renamed = false; // the boxes' names, given as the form was made
    PageStart.handClicksTo(PageForm.click);
  },
};
