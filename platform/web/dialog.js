// The modal dialog a handler waits for: a caption, a text, the error sign
// for an error, and OK, which Enter and Escape press too.
const PageDialog = {
  element: document.getElementById("MessageDialog"),
  ok: document.getElementById("DialogOK"),

  // Resolves once the dialog is closed.
  show(caption, text, error) {
    const dialog = PageDialog.element;
    dialog.classList.toggle("error", Boolean(error));
    document.getElementById("DialogCaption").textContent = caption;
    document.getElementById("DialogText").textContent = text;
    return new Promise(resolve => {
      dialog.addEventListener("close", resolve, {once: true});
      dialog.showModal();
      PageDialog.ok.focus();
    });
  },
};

PageDialog.ok.addEventListener("click", () => PageDialog.element.close());
// A click on the backdrop, or on the dialog's text, gives the focus to the
// dialog itself in every engine: OK takes it back, so that Enter still
// closes the dialog.
PageDialog.element.addEventListener("focus", () => PageDialog.ok.focus());
