// The page's scripts (platform/web/*.js): eslint's recommended rules, ===
// always, and nothing made global by accident. They run in a browser, beside
// Emscripten's runtime, whose names they use are declared here; each script
// declares with a comment the objects of the others that it uses.
import js from "@eslint/js";
import globals from "globals";

export default [
  {
    files: ["platform/web/*.js"],
    ...js.configs.recommended,
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "script",
      globals: {...globals.browser, ccall: "readonly", HEAPU8: "readonly"},
    },
    rules: {
      ...js.configs.recommended.rules,
      eqeqeq: "error",
      "no-implicit-globals": "error",
    },
  },
  // The bench's bare page, a browser script as the page's are.
  {
    files: ["bench/web/bare.js"],
    ...js.configs.recommended,
    languageOptions: {ecmaVersion: 2022, sourceType: "script", globals: globals.browser},
    rules: {...js.configs.recommended.rules, eqeqeq: "error", "no-implicit-globals": "error"},
  },
  // The page's tests, measurements and tools: node modules, whose functions
  // handed to the page run in the browser.
  {
    files: ["tests/web/**/*.mjs", "bench/web/*.mjs", "tools/web/*.mjs"],
    ...js.configs.recommended,
    languageOptions: {ecmaVersion: 2024, sourceType: "module",
                      globals: {...globals.node, ...globals.browser}},
    rules: {...js.configs.recommended.rules, eqeqeq: "error"},
  },
];
