// Writes the result files of every pattern set the tests know into FOLDER/<set>,
// the fixtures that ResultFixturesTest compares every build with:
// pca-result-fixtures FOLDER
#include "PatternSets.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pca-result-fixtures FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path root = std::filesystem::absolute(argv[1]);
        for (const NamedPatternSet& set : PatternSets) {
            const std::filesystem::path folder = root / set.name;
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            std::filesystem::current_path(folder);
            WritePcaResults(set);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pca-result-fixtures: %s\n", e.what());
        return 1;
    }
    return 0;
}
