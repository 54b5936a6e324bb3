// A folder for the page's folder picker, kept in the page's memory, that
// answers as a real one does: a file that is not there is found only when
// asked to be made, and the file named `refused` is refused as a read-only
// folder refuses it. installFolder runs in the page: before its scripts
// (as FOLDER_SCRIPT) it gives every engine the picker, after them it stands
// in for the picker that headless Chromium has but no user to pick with.
export function installFolder(refused, name = "results") {
  window.saved = {};
  const folder = {
    kind: "directory", name,
    async getFileHandle(file, options) {
      if (!(file in window.saved) && !options?.create)
        throw new DOMException(`${file} is not in the folder`, "NotFoundError");
      if (file === refused)
        throw new DOMException("the folder is read-only", "NoModificationAllowedError");
      window.saved[file] ??= [];
      return {kind: "file", name: file, async createWritable() {
        const parts = [];
        return {
          async write(data) { parts.push(...new Uint8Array(await new Blob([data]).arrayBuffer())); },
          async close() { window.saved[file] = parts; },
        };
      }};
    },
  };
  window.showDirectoryPicker = async () => folder;
}

export const folderScript = (refused, name) =>
  `(${installFolder})(${JSON.stringify(refused)}, ${JSON.stringify(name ?? "results")});`;
