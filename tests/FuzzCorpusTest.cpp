// Replays the committed fuzzing corpus through the same property checks.
#include "fuzz/StrToFloatCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(FuzzCorpus, StrToFloatPropertiesHoldForEverySeed) {
    std::size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator matter: without them this line would
        // declare a function instead of a vector.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(CheckStrToFloat(bytes.data(), bytes.size()), "") << entry.path();
        ++seeds;
    }
    // An empty folder would pass the loop unchecked, so at least 11 seeds must have been read.
    EXPECT_GT(seeds, 10u);
    // Later tests in the same process start from default settings.
    Regional = RegionalSettings{};
}

} // namespace
