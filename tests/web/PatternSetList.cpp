// Writes every pattern set the tests know into FILE, one line a set: its name
// and the 36 grey levels of x1 to x4 as the boxes show them, box 1 to 9 of
// each grid, in as many digits as bring back the same double. The browser
// tests type them: pattern-set-list FILE
#include "PatternSets.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pattern-set-list FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    for (const NamedPatternSet& set : PatternSets) {
        std::fprintf(out, "%s", set.name);
        for (const ScreenGrid& grid : set.training)
            for (const double level : grid)
                std::fprintf(out, " %.17g", level);
        std::fprintf(out, "\n");
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
