// Chromium and Firefox, driven by puppeteer-core: Chromium over the DevTools
// protocol, Firefox over WebDriver BiDi. Both are Debian's browsers; nothing
// is downloaded.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import puppeteer from "puppeteer-core";

export const viewport = {width: 800, height: 1000};
// How long a click holds the mouse button down, in ms, as a hand does. Headless
// Chromium now and then drops a download link's click whose press and release
// come at once.
export const clickHold = 30;
export const phoneViewport = {width: 360, height: 740, deviceScaleFactor: 2};

// The viewport launchEngine's options ask for.
export function viewportOf({phone, zoom}, mobile) {
  if (phone) return {...phoneViewport, ...mobile};
  if (zoom) return {width: zoom.width, height: zoom.height, deviceScaleFactor: zoom.scale};
  return viewport;
}

// A folder of the test's own under the system's temporary folder.
export function scratchFolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

class PuppeteerEngine {
  constructor(name, browser, page, downloads, scratch) {
    this.name = name;
    this.browser = browser;
    this.page = page;
    this.downloads = downloads;
    this.scratch = scratch;
  }

  async goto(url) {
    await this.page.goto(url, {waitUntil: "load"});
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  clickAt(x, y) {
    return this.page.mouse.click(x, y, {delay: clickHold});
  }

  moveTo(x, y) {
    return this.page.mouse.move(x, y);
  }

  tapAt(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  keyDown(key) {
    return this.page.keyboard.down(key);
  }

  keyUp(key) {
    return this.page.keyboard.up(key);
  }

  press(key) {
    return this.page.keyboard.press(key);
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  async input(steps) {
    for (const step of steps) {
      const [[kind, argument]] = Object.entries(step);
      await (kind === "click" ? this.clickAt(...argument) : this[kind](argument));
    }
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({type: "png"}));
  }

  async quit() {
    await this.browser.close();
    for (const folder of this.scratch) fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Starts the browser with `launchOptions` and readies its tab: `prepare(page)`
// sets what the engine sets per tab. The browser saves into `downloads`; it
// and the `scratch` folders go when it quits.
export async function launchPuppeteer(name, launchOptions, downloads, scratch, prepare) {
  const browser = await puppeteer.launch({headless: true, ...launchOptions});
  try {
    // A tab of its own: Firefox's first tab never has the focus, and a
    // focused button there takes no Enter.
    const [first] = await browser.pages();
    const page = await browser.newPage();
    await first.close();
    await prepare(page);
    return new PuppeteerEngine(name, browser, page, downloads, [downloads, ...scratch]);
  } catch (error) {
    await browser.close();
    throw error;
  }
}
