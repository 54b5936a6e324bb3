/* global PageDom, PageForm, PageNumbers, PagePictures */
// The list of result files below the form: a download link for each, one
// zip of them all, a picture of each, and where the browser lets a page keep
// a folder, the writing of each run's files into it. The files' bytes stay
// with the program; a link asks for them when it is about to be used.
const PageResults = {
  next: [],       // the entries of the list being made: {name, lines, bytes}
  count: 0,       // of the list shown
  urls: new Map(), // the addresses its links have made, by entry
  folder: null,   // the folder the user chose, if any

  add(name, lines, bytes) {
    PageResults.next.push({name: name, lines: lines, bytes: bytes});
  },

  // The bytes of listed file `index`, or of the zip for the index after the
  // last, copied from the program.
  bytes(index) {
    const size = ccall("page_result_bytes", "number", ["number"], [index]);
    const at = ccall("page_result_data", "number", [], []);
    return HEAPU8.slice(at, at + size);
  },

  // A link's address, made the first time the pointer, the focus or a click
  // comes to it, before the browser follows it.
  prepare(event) {
    const link = event.target.closest && event.target.closest("a[data-entry]");
    if (!link) return;
    const index = Number(link.dataset.entry);
    if (!PageResults.urls.has(index)) {
      const type = index === PageResults.count ? "application/zip" : "text/plain";
      PageResults.urls.set(index, URL.createObjectURL(new Blob([PageResults.bytes(index)],
                                                               {type: type})));
    }
    link.href = PageResults.urls.get(index);
  },

  show() {
    PageResults.urls.forEach(url => URL.revokeObjectURL(url));
    PageResults.urls.clear();
    const files = PageResults.next;
    PageResults.next = [];
    PageResults.count = files.length;
    document.getElementById("ResultFileList").replaceChildren(...files.map((file, index) =>
      PageDom.html("li", {},
        PageDom.html("a", {href: "#", download: file.name, "data-entry": index}, file.name),
        " " + PageNumbers.count(file.lines) + (file.lines === 1 ? " line, " : " lines, ") +
          PageNumbers.count(file.bytes) + " bytes ",
        PagePictures.button(file.name, () => PageResults.bytes(index)))));
    const all = document.getElementById("DownloadAll");
    all.href = "#";
    all.dataset.entry = files.length;
    document.getElementById("ResultFiles").hidden = false;
  },

  folderChosen() {
    return PageResults.folder !== null;
  },

  folderName() {
    return PageResults.folder.name;
  },

  // The reason `name` could not be written into the folder, or "".
  async writeIntoFolder(name, bytes) {
    try {
      const file = await PageResults.folder.getFileHandle(name, {create: true});
      const writable = await file.createWritable();
      await writable.write(bytes);
      await writable.close();
      return "";
    } catch (e) {
      return e.message || e.name || String(e);
    }
  },

  // The folder is chosen once; the listed files go there at once, the files
  // of every later run as they are saved.
  async chooseFolder() {
    let folder;
    try {
      folder = await window.showDirectoryPicker({id: "pca-test-results", mode: "readwrite"});
    } catch {
      return; // the user cancelled
    }
    PageResults.folder = folder;
    document.getElementById("FolderName").textContent = "Saving into " + folder.name;
    await ccall("page_save_listed_files", null, [], [], {async: true});
  },
};

for (const event of ["pointerdown", "focusin", "click"])
  document.getElementById("ResultFiles").addEventListener(event, PageResults.prepare);

if (window.showDirectoryPicker) {
  const button = document.getElementById("SaveIntoFolder");
  button.hidden = false;
  button.addEventListener("click", () => PageForm.alone(PageResults.chooseFolder));
}
