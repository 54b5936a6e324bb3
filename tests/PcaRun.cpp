// The program's PCA step and match on patterns given on the command line, for
// the independent computation in result_oracle_test.py to compare with:
//   pca-run NAME        a pattern set the tests know, matched with the
//                       window's default input
//   pca-run LEVEL x 45  x1 to x4 and the input, box 1 to 9 of each grid
// writes the seven result files and "rotations.txt" into the working folder
// and prints the 45 levels used (as many digits as bring back the same
// double), then the four distances as shown and the nearest pattern's index.
#include "PatternSets.h"

#include "Conversions.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

constexpr int GridCount = PatternCount + 1;

bool Grids(int argc, char** argv, std::array<ScreenGrid, GridCount>& grids) {
    if (argc == 2) {
        for (const NamedPatternSet& set : PatternSets) {
            if (std::strcmp(set.name, argv[1]) != 0)
                continue;
            std::copy(set.training.begin(), set.training.end(), grids.begin());
            grids[PatternCount] = DefaultY;
            return true;
        }
        return false;
    }
    if (argc != 1 + GridCount * PixelCount)
        return false;
    for (int i = 0; i < GridCount * PixelCount; ++i)
        grids[i / PixelCount][i % PixelCount] = StrToFloat(argv[1 + i]);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::array<ScreenGrid, GridCount> grids{};
        if (!Grids(argc, argv, grids)) {
            std::fprintf(stderr, "usage: pca-run NAME | pca-run LEVEL... (45)\n");
            return 2;
        }
        NamedPatternSet set{"", {grids[0], grids[1], grids[2], grids[3]}};
        for (const ScreenGrid& grid : grids)
            for (const double level : grid)
                std::printf("%.17g ", level);
        std::printf("\n");

        TFormState state;
        WritePcaResults(set, state);
        state.Y = SlotOrder(grids[PatternCount]);
        state.ProjectInput();
        const std::array<double, PatternCount> distances = state.Distances();
        for (const double distance : distances)
            std::printf("%d ", RoundedDistance(distance));
        std::printf("%d\n", NearestPattern(distances));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pca-run: %s\n", e.what());
        return 1;
    }
    return 0;
}
