#include "FormState.h"
#include "Patterns.h"
#include "TempDir.h"

#include "Conversions.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

const std::vector<std::string> ResultFiles = {"Omega.txt", "lamda.txt",  "v.txt",  "lamda-S.txt",
                                              "v-S.txt",   "FinalV.txt", "V_T.txt"};

std::vector<std::string> Lines(const std::string& file) {
    const std::string bytes = ReadBytes(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << file << " has a line without CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?d.dddd with d 0 or 1: an eigenvector component in the fixed format.
bool IsFixedComponent(const std::string& line) {
    const std::string s = line[0] == '-' ? line.substr(1) : line;
    return s.size() == 6 && (s[0] == '0' || s[0] == '1') && s[1] == '.' &&
           std::all_of(s.begin() + 2, s.end(), IsDigit);
}

// The general format: no leading zero but a lone one, no trailing zero in the
// fraction, an exponent without leading zero.
bool IsGeneralNumber(const std::string& line) {
    std::size_t i = line[0] == '-' ? 1 : 0;
    const std::size_t start = i;
    while (i < line.size() && IsDigit(line[i]))
        ++i;
    if (i == start || (line[start] == '0' && i - start > 1))
        return false;
    if (i < line.size() && line[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < line.size() && IsDigit(line[i]))
            ++i;
        if (i == fraction || line[i - 1] == '0')
            return false;
    }
    if (i < line.size() && line[i] == 'E') {
        i += i + 1 < line.size() && line[i + 1] == '-' ? 2 : 1;
        if (i >= line.size() || line[i] == '0')
            return false;
        while (i < line.size() && IsDigit(line[i]))
            ++i;
    }
    return i == line.size();
}

class Pipeline : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        state.InitArrays();
    }

    int Train(const ScreenGrid& x1, const ScreenGrid& x2, const ScreenGrid& x3,
              const ScreenGrid& x4) {
        state.X1 = SlotOrder(x1);
        state.X2 = SlotOrder(x2);
        state.X3 = SlotOrder(x3);
        state.X4 = SlotOrder(x4);
        const int nrot = state.Decompose();
        state.SelectAndProject();
        return nrot;
    }

    int Match(const ScreenGrid& y) {
        state.Y = SlotOrder(y);
        state.ProjectInput();
        return NearestPattern(state.Distances());
    }

    TempDir dir;
    TFormState state;
};

TEST_F(Pipeline, DefaultPatterns) {
    EXPECT_EQ(Train(DefaultX1, DefaultX2, DefaultX3, DefaultX4), 142);
    EXPECT_EQ(state.NumComponents, 3);

    // The scatter matrix of the centred patterns, computed independently.
    Eigen::Matrix<double, 9, 4> a;
    const std::array<Pattern, 4> x = {SlotOrder(DefaultX1), SlotOrder(DefaultX2),
                                      SlotOrder(DefaultX3), SlotOrder(DefaultX4)};
    for (int i = 0; i < 9; ++i) {
        const double mean = (x[0][i] + x[1][i] + x[2][i] + x[3][i]) / 4;
        for (int c = 0; c < 4; ++c)
            a(i, c) = x[c][i] - mean;
    }
    const Eigen::Matrix<double, 9, 9> omega = a * a.transpose();
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 9, 9>> reference(omega);
    std::vector<double> expected(reference.eigenvalues().data(),
                                 reference.eigenvalues().data() + 9);
    std::sort(expected.begin(), expected.end(),
              [](double l, double r) { return std::fabs(l) > std::fabs(r); });
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(state.Lambda[k], expected[k], 1e-12 * omega.norm()) << "eigenvalue " << k;

    EXPECT_EQ(Match(DefaultY), 1);
    const std::array<double, 4> d = state.Distances();
    EXPECT_EQ(RoundedDistance(d[0]), 518);
    EXPECT_EQ(RoundedDistance(d[1]), 27);
    EXPECT_EQ(RoundedDistance(d[2]), 633);
    EXPECT_EQ(RoundedDistance(d[3]), 631);

    const std::vector<std::size_t> counts = {81, 9, 81, 9, 81, 27, 27};
    for (std::size_t f = 0; f < ResultFiles.size(); ++f) {
        const std::vector<std::string> lines = Lines(ResultFiles[f]);
        EXPECT_EQ(lines.size(), counts[f]) << ResultFiles[f];
        const bool general = f == 0 || f == 1 || f == 3;
        for (const std::string& line : lines)
            EXPECT_TRUE(general ? IsGeneralNumber(line) : IsFixedComponent(line))
                << ResultFiles[f] << ": " << line;
    }
    EXPECT_EQ(Lines("lamda-S.txt")[0], FloatToStr(state.Lambda[0]));
    EXPECT_EQ(FolderEntries(dir.path).size(), 7u);
}

// x1 differs from the others in its centre pixel (slot 4) only, so the scatter
// matrix holds one non-zero element, 6^2 + 3 * 2^2 = 48, at (4, 4).
TEST_F(Pipeline, OnePixelDifferenceGivesTheseExactFiles) {
    ScreenGrid flat;
    flat.fill(10);
    ScreenGrid bright = flat;
    bright[4] = 18;
    EXPECT_EQ(Train(bright, flat, flat, flat), 0);
    EXPECT_EQ(state.NumComponents, 1);

    auto lines = [](auto value, int count) {
        std::vector<std::string> l;
        for (int i = 0; i < count; ++i)
            l.push_back(value(i));
        return l;
    };
    const auto one = [](bool b) { return std::string(b ? "1.0000" : "0.0000"); };
    EXPECT_EQ(Lines("Omega.txt"), lines([](int i) { return i == 40 ? "48" : "0"; }, 81));
    EXPECT_EQ(Lines("lamda.txt"), lines([](int i) { return i == 4 ? "48" : "0"; }, 9));
    EXPECT_EQ(Lines("v.txt"), lines([&](int i) { return one(i / 9 == i % 9); }, 81));
    EXPECT_EQ(Lines("lamda-S.txt"), lines([](int i) { return i == 0 ? "48" : "0"; }, 9));
    // The selection sort with its greater-or-equal rule leaves the unit
    // vectors in this column order.
    const std::array<int, 9> column = {4, 8, 1, 2, 3, 0, 5, 6, 7};
    EXPECT_EQ(Lines("v-S.txt"), lines([&](int i) { return one(i / 9 == column[i % 9]); }, 81));
    EXPECT_EQ(Lines("FinalV.txt"), lines([&](int i) { return one(i == 4); }, 9));
    EXPECT_EQ(Lines("V_T.txt"), lines([&](int i) { return one(i == 4); }, 9));

    EXPECT_EQ(state.W1, std::vector<double>{6});
    EXPECT_EQ(state.W2, std::vector<double>{-2});
    ScreenGrid input = flat;
    input[4] = 13;
    EXPECT_EQ(Match(input), 1);
    EXPECT_EQ(state.Distances(), (std::array<double, 4>{5, 3, 3, 3}));
}

TEST_F(Pipeline, FourIdenticalPatterns) {
    EXPECT_EQ(Train(DefaultX2, DefaultX2, DefaultX2, DefaultX2), 0);
    EXPECT_EQ(state.NumComponents, 0);
    EXPECT_EQ(std::filesystem::file_size("FinalV.txt"), 0u);
    EXPECT_EQ(std::filesystem::file_size("V_T.txt"), 0u);
    EXPECT_EQ(Lines("Omega.txt"), std::vector<std::string>(81, "0"));
    EXPECT_TRUE(state.W1.empty());
    EXPECT_EQ(Match(DefaultY), 0);
    EXPECT_EQ(state.Distances(), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST_F(Pipeline, TwoRunsGiveIdenticalFiles) {
    Train(DefaultX1, DefaultX2, DefaultX3, DefaultX4);
    std::vector<std::string> first;
    for (const std::string& f : ResultFiles)
        first.push_back(ReadBytes(f));
    const std::vector<double> weights = state.W3;
    Train(DefaultX1, DefaultX2, DefaultX3, DefaultX4);
    for (std::size_t f = 0; f < ResultFiles.size(); ++f)
        EXPECT_EQ(ReadBytes(ResultFiles[f]), first[f]) << ResultFiles[f];
    EXPECT_EQ(state.W3, weights);
}

TEST_F(Pipeline, ComponentsNeedAnEigenvalueAboveOne) {
    const Pattern d = {5, 1.0000001, 1.0, -7, 0.5, 0, 0, 0, 0};
    std::array<double, 81> v;
    for (int i = 0; i < 81; ++i)
        v[i] = i;
    state.SelectComponents(d.data(), v.data(), 9);
    EXPECT_EQ(state.NumComponents, 2);
    ASSERT_EQ(state.FinalV.size(), 18u);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(state.FinalV[r * 2], v[r * 9]);
        EXPECT_EQ(state.FinalV[r * 2 + 1], v[r * 9 + 1]);
    }
    EXPECT_EQ(state.VT, std::vector<double>(18, 0.0));
    EXPECT_EQ(state.WY.size(), 2u);
    EXPECT_EQ(Lines("FinalV.txt").size(), 18u);
}

TEST_F(Pipeline, UnwritableFileStopsTheRunThere) {
    std::filesystem::create_directory("v-S.txt");
    state.X1 = SlotOrder(DefaultX1);
    state.X2 = SlotOrder(DefaultX2);
    state.X3 = SlotOrder(DefaultX3);
    state.X4 = SlotOrder(DefaultX4);
    state.Decompose();
    EXPECT_THROW(state.SelectAndProject(), FileWriteError);
    EXPECT_EQ(FolderEntries(dir.path), (std::vector<std::string>{"Omega.txt", "lamda-S.txt",
                                                                 "lamda.txt", "v-S.txt", "v.txt"}));
    EXPECT_EQ(state.Lines.Count(), 0);
}

TEST(Matching, NearestAndRounding) {
    EXPECT_EQ(NearestPattern({5, 3, 4, 3}), 1); // a tie goes to the lower index
    EXPECT_EQ(NearestPattern({0, 0, 0, 0}), 0);
    EXPECT_EQ(NearestPattern({3, 2, 1, 1.0000001}), 2);
    EXPECT_EQ(NearestPattern({9, 9, 9, 8.5}), 3);
    EXPECT_EQ(RoundedDistance(12.5), 13);
    EXPECT_EQ(RoundedDistance(12.4999), 12);
    EXPECT_EQ(RoundedDistance(0.0), 0);
    const std::array<double, 3> a = {1, -2, 3.5}, b = {-1, 2, 3.5};
    EXPECT_EQ(PatternDistance(a.data(), b.data(), 3), 6.0);
    EXPECT_EQ(PatternDistance(a.data(), b.data(), 0), 0.0);
}

} // namespace
