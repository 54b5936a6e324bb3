// The result files of every pattern set, byte for byte as the committed
// fixtures hold them: on Linux a stale fixture fails here, on other systems
// and C++ libraries any difference from the Linux build does.
#include "PatternSets.h"
#include "TempDir.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

void PrintTo(const NamedPatternSet& set, std::ostream* os) {
    *os << set.name;
}

namespace {

class ResultFixtures : public testing::TestWithParam<NamedPatternSet> {};

TEST_P(ResultFixtures, FilesAreByteForByteTheCommittedOnes) {
    Regional = RegionalSettings{};
    const std::filesystem::path fixture =
        std::filesystem::path(RESULT_FIXTURES_DIR) / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(fixture)) << fixture << " is missing";
    TempDir dir;
    WritePcaResults(GetParam());
    const std::vector<std::string> names = FolderEntries(dir.path);
    ASSERT_EQ(names, FolderEntries(fixture));
    for (const std::string& name : names)
        EXPECT_EQ(ReadBytes(name), ReadBytes(fixture / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Sets, ResultFixtures, testing::ValuesIn(PatternSets),
                         [](const testing::TestParamInfo<NamedPatternSet>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
