// Debian's Chromium (or PCA_CHROMIUM), headless, through puppeteer-core over the DevTools
// protocol: its language from the command line, a phone's screen and touch
// and the user's contrast preferences emulated, downloads into a folder of
// its own.
import fs from "node:fs";
import path from "node:path";

import {launchPuppeteer, scratchFolder, viewportOf} from "./puppeteer.mjs";

export const capabilities = {phone: true, touch: true, zoom: true, contrast: true,
                             forcedColours: true, anyLanguage: true, folderPicker: true};

export async function launch({language, phone, zoom, contrast, forcedColours}) {
  const downloads = scratchFolder("pca-chromium-downloads-");
  // A new profile that lets a page download one file after another without
  // asking, as the user who clicks each link wants.
  const profile = scratchFolder("pca-chromium-profile-");
  fs.mkdirSync(path.join(profile, "Default"));
  fs.writeFileSync(path.join(profile, "Default", "Preferences"), JSON.stringify({
    profile: {default_content_setting_values: {automatic_downloads: 1}},
  }));
  const args = [`--accept-lang=${language}`, "--disable-gpu", "--disable-quic"];
  // Root has no user namespaces for the sandbox here.
  if (process.getuid() === 0) args.push("--no-sandbox");
  return launchPuppeteer("chromium", {
    executablePath: process.env.PCA_CHROMIUM || "/usr/bin/chromium", args, userDataDir: profile,
    // Scroll bars as a user's browser has them, which take their width from
    // the page.
    ignoreDefaultArgs: ["--hide-scrollbars"],
    defaultViewport: viewportOf({phone, zoom}, {isMobile: true, hasTouch: true}),
  }, downloads, [profile], async page => {
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    await session.send("Emulation.setEmulatedMedia", {features: [
      {name: "prefers-contrast", value: contrast === "more" ? "more" : ""},
      {name: "forced-colors", value: forcedColours ? "active" : ""},
    ]});
  });
}
