// Writes the page's shell with the form's markup in it: pca-page-shell
// TEMPLATE OUTPUT. Run under node when the page is built.
#include "FormDescription.h"
#include "web/FormMarkup.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pca-page-shell TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream shell;
    shell << in.rdbuf();
    std::ofstream out(argv[2], std::ios::binary);
    out << PageShell(shell.str(), FormDescription::Layout);
    out.close();
    if (!in || !out) {
        std::cerr << "pca-page-shell: could not read " << argv[1] << " or write " << argv[2]
                  << "\n";
        return 1;
    }
    return 0;
}
