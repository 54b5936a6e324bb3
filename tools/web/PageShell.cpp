// Writes the page's shell with the form's markup, the script that runs until
// the program starts, and the program's facts that the page's pictures draw
// with: pca-page-shell TEMPLATE START_SCRIPT OUTPUT. Run under node when the
// page is built.
#include "FormDescription.h"
#include "PatternGrid.h"
#include "ResultFile.h"
#include "web/FormMarkup.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const char* ContentName(ResultContent content) {
    switch (content) {
    case ResultContent::ScatterMatrix:
        return "scatter matrix";
    case ResultContent::Eigenvalues:
        return "eigenvalues";
    case ResultContent::EigenvectorColumns:
        return "eigenvector columns";
    case ResultContent::EigenvectorRows:
        return "eigenvector rows";
    }
    return "";
}

// As JSON: the pixels of a pattern, the row and column of the box each slot
// is read from, the eigenvalue above which a component is kept, and what
// each result file holds.
std::string ProgramFacts() {
    const GridSpec& grid = FormDescription::Grids[0];
    const BoxSpec& box = FormDescription::Box;
    std::ostringstream facts;
    facts << "{\"pixels\": " << PixelCount << ", \"places\": [";
    for (int slot = 0; slot < PixelCount; ++slot) {
        const int b = SlotBox[slot];
        facts << (slot ? ", " : "") << "["
              << (BoxTop(grid, box, b) - BoxTop(grid, box, 1)) / box.spacing << ", "
              << (BoxLeft(grid, box, b) - BoxLeft(grid, box, 1)) / box.spacing << "]";
    }
    facts << "], \"keptAbove\": " << ComponentThreshold << ", \"files\": {";
    for (const ResultFileSpec& file : PcaResultFiles)
        facts << (&file == PcaResultFiles.data() ? "" : ", ") << "\"" << file.name << "\": \""
              << ContentName(file.content) << "\"";
    facts << "}}";
    return facts.str();
}

std::string Contents(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error(std::string("could not read ") + path);
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: pca-page-shell TEMPLATE START_SCRIPT OUTPUT\n";
        return 2;
    }
    try {
        std::string shell = Contents(argv[1]);
        for (const auto& [placeholder, by] :
             {std::pair<std::string, std::string>{"{{{ START }}}", Contents(argv[2])},
              {"{{{ FACTS }}}", ProgramFacts()}}) {
            const auto at = shell.find(placeholder);
            if (at != std::string::npos)
                shell.replace(at, placeholder.size(), by);
        }
        std::ofstream out(argv[3], std::ios::binary);
        out << PageShell(shell, FormDescription::Layout);
        out.close();
        if (!out)
            throw std::runtime_error(std::string("could not write ") + argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "pca-page-shell: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
