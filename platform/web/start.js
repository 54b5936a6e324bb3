// The page until its program runs, written into the page right after the
// form so that it works as soon as the form is painted: the form fitted to
// the screen, its first box focused, the buttons' clicks kept for the
// program, and an error that stops the start told on the page in words.
const PageStart = {
  clicks: [],  // buttons clicked while the program starts
  fittedTo: 0, // the width the form was fitted to
  pass(button) {
    PageStart.clicks.push(button);
  },

  // The program runs: the clicks kept are handled in turn, then every click
  // goes to `click` as it comes.
  async handClicksTo(click) {
    PageStart.pass = click;
    document.body.dataset.program = "running";
    for (const button of PageStart.clicks.splice(0)) await click(button);
  },

  // On a screen narrower than the form, the form shrinks to its width. The
  // sizes are the markup's and the style sheet's (a margin of 8, a border
  // of 1, a caption of 23), so that the form needs no layout before its
  // first paint; the width is that left beside a scroll bar once the rest of
  // the page makes one.
  fitForm() {
    const form = document.getElementById("Form1").style;
    const width = parseInt(form.width, 10) + 2, height = parseInt(form.height, 10) + 25;
    PageStart.fittedTo = document.documentElement.clientWidth;
    const scale = Math.min(1, (PageStart.fittedTo - 16) / width);
    document.getElementById("Window").style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    const frame = document.getElementById("Frame").style;
    frame.width = width * scale + "px";
    frame.height = height * scale + "px";
  },

  // An error before the program runs leaves the form dead: the page says so,
  // the first error only, since later ones follow from it.
  failed(error) {
    if (document.body.dataset.program !== "starting") return;
    document.body.dataset.program = "failed";
    const reason = typeof WebAssembly === "object"
      ? (error && error.message) || String(error)
      : "this browser does not run WebAssembly, which the program is made of";
    const note = document.getElementById("StartError");
    note.textContent = document.title + " could not start: " + reason +
                       ". Try another browser, or a newer version of this one.";
    note.hidden = false;
  },
};

addEventListener("error", event => PageStart.failed(event.error || event.message));
addEventListener("unhandledrejection", event => PageStart.failed(event.reason));

// Fitted again when the width left for the page changes (the window's, or a
// scroll bar come or gone), in the next frame: fitted within the observer's
// own turn, the page's new height would be a change it is told of too late.
PageStart.fitForm();
new ResizeObserver(() => requestAnimationFrame(() => {
  if (document.documentElement.clientWidth !== PageStart.fittedTo) PageStart.fitForm();
})).observe(document.documentElement);

// The form starts in its first box, its text selected, as Tab would leave it.
const firstBox = document.querySelector("#Form1 [autofocus]");
firstBox.focus();
firstBox.select();

document.getElementById("Form1").addEventListener("click", event => {
  const button = event.target.closest("button");
  if (button) PageStart.pass(button);
});
