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
];
