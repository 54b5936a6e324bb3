/* global pako, startProgram */
// The page until its program runs, written into the page right after the
// form so that it works as soon as the form is painted: the form fitted to
// the screen, its first box focused, the buttons' clicks kept for the
// program, the program started once the form is painted, and an error that
// stops the start told on the page in words.
const PageStart = {
  clicks: [], // buttons clicked while the program starts
  scrollBarRoom: 24, // wider than a scroll bar of any system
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
  // the page makes one. A window wider than the form and any scroll bar (the
  // window's width needs no layout, the width beside the scroll bar does)
  // leaves the form as it is.
  fitForm() {
    const form = document.getElementById("Form1").style;
    const width = parseInt(form.width, 10) + 2, height = parseInt(form.height, 10) + 25;
    const room = innerWidth - 16 - PageStart.scrollBarRoom >= width
      ? innerWidth : document.documentElement.clientWidth;
    const scale = Math.min(1, (room - 16) / width);
    document.getElementById("Window").style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    const frame = document.getElementById("Frame").style;
    frame.width = width * scale + "px";
    frame.height = height * scale + "px";
  },

  // The program, run once the form is painted and the page has been read:
  // its script, which the page holds as text (compiled as the page is read,
  // it would hold back the paint by as long), then the program.
  painted: false,
  read: false,
  ran: false,
  start() {
    PageStart.read = true;
    PageStart.run();
  },
  run() {
    if (!PageStart.painted || !PageStart.read || PageStart.ran) return;
    PageStart.ran = true;
    try {
      PageStart.runScript("ProgramScript");
      startProgram({instantiateWasm: PageStart.instantiate}).catch(PageStart.failed);
    } catch (error) {
      PageStart.failed(error);
    }
  },

  runScript(id) {
    const script = document.createElement("script");
    script.textContent = document.getElementById(id).textContent;
    document.body.append(script);
  },

  // The program's WebAssembly, which the page holds deflated in base64.
  instantiate(imports, receive) {
    const text = atob(document.getElementById("ProgramCode").textContent);
    const deflated = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) deflated[i] = text.charCodeAt(i);
    PageStart.inflate(deflated)
      .then(code => WebAssembly.instantiate(code, imports))
      .then(result => receive(result.instance), PageStart.failed);
    return {};
  },

  // Inflated by the browser, or by pako, which the page holds as text for a
  // browser that cannot (Safari before 16.4, Firefox before 113).
  inflate(deflated) {
    if (typeof DecompressionStream === "function") {
      const inflated = new Blob([deflated]).stream().pipeThrough(new DecompressionStream("deflate"));
      return new Response(inflated).arrayBuffer();
    }
    PageStart.runScript("ProgramInflater");
    return Promise.resolve(pako.inflate(deflated));
  },

  // An error before the program runs leaves the form dead: the page says so,
  // the first error only, since later ones follow from it. The error is
  // caught where it is thrown, since an engine may tell a window's error
  // handler of a page opened from disk no more than "Script error.".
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

// Fitted again when the page's size changes (the window's, or a scroll bar
// come or gone), in the next frame: fitted within the observer's own turn,
// the page's new height would be a change it is told of too late. A fit that
// changes nothing changes no size, and ends there.
PageStart.fitForm();
new ResizeObserver(() => requestAnimationFrame(PageStart.fitForm)).observe(document.documentElement);

// Painted once a task runs after the next frame. Then the form has its
// first box focused, its text selected, as Tab would leave it (focused
// before, the form would be laid out an extra time before its first paint),
// and the program runs. A page hidden from the start paints no frame until
// it is shown, and goes on regardless.
const formPainted = () => {
  if (PageStart.painted) return;
  PageStart.painted = true;
  const firstBox = document.querySelector("#Form1 [data-first-focus]");
  firstBox.focus();
  firstBox.select();
  PageStart.run();
};
requestAnimationFrame(() => setTimeout(formPainted));
setTimeout(formPainted, 100);

document.getElementById("Form1").addEventListener("click", event => {
  const button = event.target.closest("button");
  if (button) PageStart.pass(button);
});
