// Debian's Firefox ESR (or PCA_FIREFOX), headless, through puppeteer-core over WebDriver BiDi.
// What it is set to is in its preferences: its language, the user's contrast
// preference, downloads into a folder of its own without asking, and a clock
// in microseconds. Its phone is a viewport of a phone's size and density with
// overlay scroll bars and touch actions; it has no mobile viewport of its own.
import {launchPuppeteer, scratchFolder, viewportOf} from "./puppeteer.mjs";

export const capabilities = {phone: true, touch: true, zoom: true, contrast: true,
                             forcedColours: true, anyLanguage: true, folderPicker: false};

export async function launch({language, phone, zoom, contrast, forcedColours}) {
  const downloads = scratchFolder("pca-firefox-downloads-");
  const prefs = {
    "intl.accept_languages": language,
    "browser.download.dir": downloads,
    "browser.download.folderList": 2,
    "browser.download.useDownloadDir": true,
    "browser.download.always_ask_before_handling_new_types": false,
    "privacy.reduceTimerPrecision": false,
  };
  // A phone's scroll bars lie over the page.
  if (phone) prefs["ui.useOverlayScrollbars"] = 1;
  if (contrast === "more") prefs["ui.useAccessibilityTheme"] = 1;
  if (forcedColours) prefs["browser.display.document_color_use"] = 2;
  return launchPuppeteer("firefox", {
    browser: "firefox", executablePath: process.env.PCA_FIREFOX || "/usr/bin/firefox-esr", extraPrefsFirefox: prefs,
    defaultViewport: viewportOf({phone, zoom}, {}),
  }, downloads, [], async () => {});
}
