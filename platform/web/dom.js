// The elements the page makes as it runs, made one way: a tag, its
// attributes and its children (elements or texts).
const PageDom = {
  make(namespace, tag, attributes, children) {
    const element = document.createElementNS(namespace, tag);
    for (const name in attributes) element.setAttribute(name, attributes[name]);
    element.append(...children);
    return element;
  },

  html(tag, attributes = {}, ...children) {
    return PageDom.make("http://www.w3.org/1999/xhtml", tag, attributes, children);
  },

  svg(tag, attributes = {}, ...children) {
    return PageDom.make("http://www.w3.org/2000/svg", tag, attributes, children);
  },
};
