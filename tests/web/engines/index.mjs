// The three browser engines the page is tested in, each behind the same small
// interface, so that a check is written once and runs in all of them:
//
//   engine.name                     "chromium", "firefox" or "webkit"
//   engine.downloads                the folder the browser saves downloads into
//   await engine.goto(url)          opens url, resolving once it has loaded
//   await engine.evaluate(fn, ...args)
//                                   runs fn in the page (it may return a promise)
//                                   and resolves to its JSON-able result
//   await engine.clickAt(x, y)      a real click of the mouse at a point of the
//                                   viewport, in CSS pixels
//   await engine.moveTo(x, y)       the mouse moved there
//   await engine.tapAt(x, y)        a tap of a finger there (a phone only)
//   await engine.keyDown(key), keyUp(key), press(key)
//                                   real key presses, keys named as in
//                                   KeyboardEvent.key ("Enter", "Tab", "Shift",
//                                   "Control", "Escape", " ", "a" ...)
//   await engine.type(text)         the text typed key by key
//   await engine.input(steps)       those one after the other, as one sequence
//                                   of input: [{click: [x, y]}, {keyDown: key},
//                                   {keyUp: key}, {press: key}, {type: text}]
//   await engine.screenshot()       a PNG of the viewport
//   await engine.quit()
//
// launchEngine(name, options) starts one; the options are
//   language   the browser's language, a BCP 47 tag or anything a browser
//              may be set to ("C", "", "x!y"); WebKitGTK takes its language
//              from the process's locale, so there only a locale's name works
//   phone      a phone's screen, 360 x 740 CSS pixels at 2 device pixels each,
//              with touch input and overlay scroll bars where the engine has them
//   zoom       a desktop window zoomed: {width, height, scale}, its viewport in
//              CSS pixels at `scale` device pixels each (400 % of a 1280 x
//              1024 window: {width: 320, height: 256, scale: 4})
//   contrast   "more": the user's preference for more contrast
//   forcedColours   true: the system's forced colours (a high-contrast theme)
// What an engine cannot do is in capabilities[name]; a test that needs it is
// skipped there, saying so.
import * as chromium from "./chromium.mjs";
import * as firefox from "./firefox.mjs";
import * as webkit from "./webkit.mjs";

const engines = {chromium, firefox, webkit};

export const engineNames = Object.keys(engines);

// name: {phone, touch, zoom, contrast, forcedColours, anyLanguage, folderPicker},
// each true where the engine has it or can emulate it.
export const capabilities = Object.fromEntries(
    Object.entries(engines).map(([name, engine]) => [name, engine.capabilities]));

export function launchEngine(name, options = {}) {
  const engine = engines[name];
  if (!engine) throw new Error(`no browser engine "${name}": one of ${engineNames.join(", ")}`);
  return engine.launch({language: "en-US", phone: false, zoom: null, contrast: "no-preference",
                        forcedColours: false, ...options});
}

const needNames = {phone: "phone screen", touch: "touch input", zoom: "zoomed window",
                   contrast: "contrast preference",
                   forcedColours: "forced colours", anyLanguage: "language outside its locales",
                   folderPicker: "folder picker"};

// The reason a test that needs `needs` cannot run in the engine, or false.
export function missing(name, needs) {
  const lacking = needs.filter(need => !capabilities[name][need]).map(need => needNames[need]);
  return lacking.length ? `${name} has no ${lacking.join(", ")}` : false;
}
