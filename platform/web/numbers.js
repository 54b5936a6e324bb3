// Numbers as the browser's language writes them, with Latin digits as a
// desktop's regional settings give them; a language that Intl refuses ("C",
// an empty or a malformed tag) is passed over for the next the browser
// names, and English is the last.
const PageNumbers = {
  format: (() => {
    for (const language of [navigator.language, ...(navigator.languages || []), "en"]) {
      try {
        return new Intl.NumberFormat(language, {numberingSystem: "latn"});
      } catch {
        // not a language Intl takes: the next one
      }
    }
    return new Intl.NumberFormat("en");
  })(),

  // The decimal separator, or the thousands separator ("" for a language
  // that groups no digits).
  separator(decimal) {
    const type = decimal ? "decimal" : "group";
    const part = PageNumbers.format.formatToParts(12345.5).find(p => p.type === type);
    return part ? part.value : "";
  },

  // A whole number, grouped.
  count(value) {
    return PageNumbers.format.format(value);
  },

  // The value of a line of a result file, written with these separators.
  parse(line) {
    const group = PageNumbers.separator(false);
    const text = group ? line.split(group).join("") : line;
    return Number(text.replace(PageNumbers.separator(true), "."));
  },
};
