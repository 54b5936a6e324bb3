// WebKitGTK: Debian's WebKitWebDriver starting its MiniBrowser (or
// PCA_WEBKIT_DRIVER and PCA_MINIBROWSER) on an X server of the test's own,
// driven through selenium-webdriver. The browser's language is that of the
// process's locale (en-US, the default, is en_US.UTF-8: under C.UTF-8,
// WebKitGTK's language is "C"); its downloads go into the XDG
// download folder, here one of the test's own, as its other XDG folders are.
// A high-contrast GTK theme gives the preference for more contrast. The
// MiniBrowser's window is never narrower than 447 pixels and WebKitGTK has no
// touch emulation: no phone and no zoomed window here. The window lists each download above the
// page, which it squeezes (eight leave the page 570 of its 1000 pixels): a
// page opened after a download gets a new window.
import fs from "node:fs";
import path from "node:path";

import {Builder, Key, Origin} from "selenium-webdriver";
import portprober from "selenium-webdriver/net/portprober.js";
import remote from "selenium-webdriver/remote/index.js";

import {clickHold, scratchFolder, viewport} from "./puppeteer.mjs";
import {startXvfb} from "./xvfb.mjs";

export const capabilities = {phone: false, touch: false, zoom: false, contrast: true,
                             forcedColours: false, anyLanguage: false, folderPicker: false};

const driverProgram = process.env.PCA_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const browserProgram = process.env.PCA_MINIBROWSER ||
                       "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

const keys = {
  Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN, Home: Key.HOME, End: Key.END,
};

function webDriverKey(key) {
  if (key in keys) return keys[key];
  if ([...key].length !== 1) throw new Error(`no WebDriver key for "${key}"`);
  return key;
}

// The locale whose language WebKitGTK reports: "de-DE" is de_DE.UTF-8.
export function localeOf(language) {
  if (language === "C") return "C.UTF-8";
  const match = /^([a-z]{2,3})-([A-Z]{2})$/.exec(language);
  if (!match) throw new Error(`WebKitGTK takes its language from a locale; "${language}" is none`);
  return `${match[1]}_${match[2]}.UTF-8`;
}

class WebKitEngine {
  constructor(driver, service, xvfb, home) {
    this.name = "webkit";
    this.driver = driver;
    this.service = service;
    this.xvfb = xvfb;
    this.home = home;
    this.downloads = path.join(home, "downloads");
    this.downloadsSeen = fs.statSync(this.downloads).mtimeMs;
  }

  async goto(url) {
    const downloads = fs.statSync(this.downloads).mtimeMs;
    if (downloads !== this.downloadsSeen) {
      this.downloadsSeen = downloads;
      await this.newWindow();
    }
    await this.driver.get(url);
  }

  // The window replaced by a new one of the same size.
  async newWindow() {
    const old = await this.driver.getWindowHandle();
    await this.driver.switchTo().newWindow("window");
    const fresh = await this.driver.getWindowHandle();
    await this.driver.switchTo().window(old);
    await this.driver.close();
    await this.driver.switchTo().window(fresh);
    await this.sizeWindow();
  }

  // The page's viewport as large as the other engines'; the window holds a
  // toolbar below it.
  sizeWindow() {
    return this.driver.manage().window().setRect({width: viewport.width,
                                                  height: viewport.height + 38});
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  // Actions of the mouse and the keyboard in turn, each device pausing while
  // the other acts.
  actions() {
    return this.driver.actions();
  }

  clickAt(x, y) {
    return this.input([{click: [x, y]}]);
  }

  // Selenium's moves take 100 ms unless told otherwise; a test's need none.
  moveTo(x, y) {
    return this.actions().move({origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y),
                                duration: 0}).perform();
  }

  tapAt() {
    throw new Error("WebKitGTK has no touch input");
  }

  keyDown(key) {
    return this.input([{keyDown: key}]);
  }

  keyUp(key) {
    return this.input([{keyUp: key}]);
  }

  press(key) {
    return this.input([{press: key}]);
  }

  type(text) {
    return this.input([{type: text}]);
  }

  // One chain of actions, which WebKitWebDriver takes in one request.
  input(steps) {
    let chain = this.actions();
    for (const step of steps) {
      const [[kind, argument]] = Object.entries(step);
      if (kind === "click") {
        const [x, y] = argument.map(Math.round);
        chain = chain.move({origin: Origin.VIEWPORT, x, y, duration: 0}).press().pause(clickHold)
            .release();
      } else if (kind === "type") {
        chain = chain.sendKeys(argument);
      } else {
        const key = webDriverKey(argument);
        chain = kind === "press" ? chain.keyDown(key).keyUp(key) : chain[kind](key);
      }
    }
    return chain.perform();
  }

  async screenshot() {
    return Buffer.from(await this.driver.takeScreenshot(), "base64");
  }

  async quit() {
    try {
      await this.driver.quit();
    } finally {
      await this.service.kill();
      this.xvfb.stop();
      // The browser's helper processes may still be writing there a moment.
      fs.rmSync(this.home, {recursive: true, force: true, maxRetries: 20, retryDelay: 50});
    }
  }
}

export async function launch({language, phone, zoom, contrast, forcedColours}) {
  if (phone || zoom || forcedColours)
    throw new Error("WebKitGTK cannot emulate a phone, a zoomed window or forced colours");
  const home = scratchFolder("pca-webkit-");
  const downloads = path.join(home, "downloads");
  const config = path.join(home, "config");
  fs.mkdirSync(downloads);
  fs.mkdirSync(config);
  fs.writeFileSync(path.join(config, "user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const xvfb = await startXvfb();
  const locale = localeOf(language);
  const env = {...process.env, DISPLAY: xvfb.display, XDG_CONFIG_HOME: config,
               XDG_CACHE_HOME: path.join(home, "cache"), XDG_DATA_HOME: path.join(home, "data"),
               LANG: locale, LC_ALL: locale, LANGUAGE: "", MESA_SHADER_CACHE_DISABLE: "true"};
  if (contrast === "more") env.GTK_THEME = "HighContrast";
  const port = await portprober.findFreePort();
  const service = new remote.DriverService(driverProgram,
                                           {loopback: true, port, args: [`--port=${port}`], env});
  try {
    const driver = await new Builder().usingServer(await service.start()).withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": {binary: browserProgram, args: ["--automation"]},
    }).build();
    const engine = new WebKitEngine(driver, service, xvfb, home);
    await engine.sizeWindow();
    return engine;
  } catch (error) {
    await service.kill();
    xvfb.stop();
    throw error;
  }
}
