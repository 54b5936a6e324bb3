// Writes the page, one HTML file that opens from disk as from a server:
//   node assemble-page.mjs SHELL PROGRAM_JS PROGRAM_WASM INFLATE_JS PAGE
// The shell (the form's markup, the start script) gets, in place of its
// {{{ SCRIPT }}}, the program's script, its WebAssembly deflated in base64,
// and an inflater for a browser that has none. They are kept as text, which
// start.js runs once the form is painted: run as the page is read, they
// would hold back its first paint by as long as they take to compile.
// Deflated, the WebAssembly is less than half of its base64, and every
// byte of the page is read before the form is painted.
import fs from "node:fs";
import zlib from "node:zlib";

const [shell, programJs, programWasm, inflateJs, page] = process.argv.slice(2);
const code = zlib.deflateSync(fs.readFileSync(programWasm), {level: 9}).toString("base64");
// A text that would end its element early, or change where it ends, is refused.
const script = (text, attributes) => {
  if (/<\/script|<!--/i.test(text)) throw new Error(`a script${attributes} holds </script or <!--`);
  return `<script${attributes}>\n${text.trimEnd()}\n</script>`;
};
const scripts = [script(fs.readFileSync(programJs, "utf8"), ' type="text/plain" id="ProgramScript"'),
                 script(code, ' type="application/octet-stream" id="ProgramCode"'),
                 script(fs.readFileSync(inflateJs, "utf8"), ' type="text/plain" id="ProgramInflater"')]
  .join("\n");
const template = fs.readFileSync(shell, "utf8");
if (!template.includes("{{{ SCRIPT }}}")) throw new Error(`${shell} has no {{{ SCRIPT }}}`);
fs.writeFileSync(page, template.replace("{{{ SCRIPT }}}", () => scripts));
