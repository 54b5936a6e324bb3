// The list of result files below the form: a download link for each, one
// zip of them all, and where the browser lets a page keep a folder, the
// writing of each run's files into it.
Object.assign(Page, {
  pending: [],   // the files of the list being made: {name, bytes}
  files: [],     // those of the list shown
  urls: [],      // the blob addresses the shown list uses
  folder: null,  // the folder the user chose, if any

  listResultFile(name, bytes) {
    Page.pending.push({name: name, bytes: bytes});
  },

  download(link, name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], {type: type}));
    Page.urls.push(url);
    link.download = name;
    link.href = url;
  },

  showResultFiles(zip) {
    Page.urls.forEach(url => URL.revokeObjectURL(url));
    Page.urls = [];
    Page.files = Page.pending;
    Page.pending = [];
    const list = document.getElementById("ResultFileList");
    list.replaceChildren();
    for (const file of Page.files) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.textContent = file.name;
      Page.download(link, file.name, file.bytes, "text/plain");
      const lines = new TextDecoder().decode(file.bytes).split("\r\n").length - 1;
      const about = document.createElement("span");
      about.textContent = " " + lines + (lines == 1 ? " line, " : " lines, ") +
                          file.bytes.length.toLocaleString(navigator.language) + " bytes ";
      item.append(link, about);
      item.append(Page.pictureButton(file));
      list.appendChild(item);
    }
    Page.download(document.getElementById("DownloadAll"), "pca-results.zip", zip,
                  "application/zip");
    document.getElementById("ResultFiles").hidden = false;
  },

  // The reason `name` could not be written into the folder, or "".
  async writeIntoFolder(name, bytes) {
    try {
      const file = await Page.folder.getFileHandle(name, {create: true});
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
      folder = await showDirectoryPicker({id: "pca-test-results", mode: "readwrite"});
    } catch (e) {
      return; // the user cancelled
    }
    Page.folder = folder;
    document.getElementById("FolderName").textContent = "Saving into " + folder.name;
    await ccall("page_save_listed_files", null, [], [], {async: true});
  },
});

if (window.showDirectoryPicker) {
  const button = document.createElement("button");
  button.id = "SaveIntoFolder";
  button.type = "button";
  button.textContent = "Save into a folder\u2026";
  button.addEventListener("click", () => {
    if (Page.busy) return;
    Page.busy = true;
    Page.chooseFolder().finally(() => { Page.busy = false; });
  });
  document.getElementById("FolderName").before(button, " ");
}
