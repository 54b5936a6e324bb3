/*
 * Runs the PCA model behind the form, with no window, and checks both the numbers it keeps in
 * memory and the text files it writes. The fixture trains on four patterns, then projects an input
 * and asks for the nearest one; training has to come first because matching uses the model it
 * leaves in the state. The written files are read back as lines, checked for their number format
 * and compared with a decomposition by Eigen or with results worked out by hand. Further tests
 * cover ties, empty models, repeated runs and a file that cannot be written.
 */
#include "FormState.h"
#include "Patterns.h"
#include "ResultFileNames.h"
#include "TempDir.h"

#include "Conversions.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

// Cuts the file at each CR LF. An unterminated rest is reported as a failure and dropped, while an
// empty file gives no lines and no failure.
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
    // The length test comes first, so the indexing after it stays in range; an empty line fails
    // here.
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
    // Refuses a number with no digit before the point, and "007", but lets "0" and "0.5" through.
    if (i == start || (line[start] == '0' && i - start > 1))
        return false;
    if (i < line.size() && line[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < line.size() && IsDigit(line[i]))
            ++i;
        // Refuses "1." because nothing follows the point, and "1.50" because of its last zero.
        if (i == fraction || line[i - 1] == '0')
            return false;
    }
    if (i < line.size() && line[i] == 'E') {
        // Steps over the E and a minus sign if there is one. A plus sign is not stepped over, so
        // "1E+5" stops there and fails the final length check.
        i += i + 1 < line.size() && line[i + 1] == '-' ? 2 : 1;
        if (i >= line.size() || line[i] == '0')
            return false;
        while (i < line.size() && IsDigit(line[i]))
            ++i;
    }
    // Characters left over, such as a blank or a second point, make the line no number.
    return i == line.size();
}

class Pipeline : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        state.InitArrays();
    }

    // Takes the patterns in screen order and stores them in slot order, then runs the two training
    // steps in the order they depend on. Returns the rotation count that Decompose reports.
    int Train(const PatternSet& x) {
        state.X1 = SlotOrder(x[0]);
        state.X2 = SlotOrder(x[1]);
        state.X3 = SlotOrder(x[2]);
        state.X4 = SlotOrder(x[3]);
        const int nrot = state.Decompose();
        state.SelectAndProject();
        return nrot;
    }

    // Needs a trained state. Returns a zero-based index, so 1 means x2.
    int Match(const ScreenGrid& y) {
        state.Y = SlotOrder(y);
        state.ProjectInput();
        return NearestPattern(state.Distances());
    }

    TempDir dir;
    TFormState state;
};

using Matrix9 = Eigen::Matrix<double, 9, 9>;

// The scatter matrix of the centred patterns, computed independently. Grey
// levels are integers, so every product and sum is exact in any order.
Matrix9 ScatterMatrix(const PatternSet& set) {
    Eigen::Matrix<double, 9, 4> a;
    for (int c = 0; c < 4; ++c) {
        const Pattern x = SlotOrder(set[c]);
        for (int i = 0; i < 9; ++i)
            a(i, c) = x[i];
    }
    // Subtracts each slot's mean over the four patterns. A quarter of an integer is exact in
    // binary, so nothing is rounded here either. The centred columns sum to zero, which limits the
    // matrix to rank 3 and so to three eigenvalues that are not zero.
    a.colwise() -= a.rowwise().mean();
    return a * a.transpose();
}

std::vector<double> Values(const std::vector<std::string>& lines) {
    std::vector<double> values;
    for (const std::string& line : lines)
        values.push_back(StrToFloat(line));
    return values;
}

// Column `column` of a 9 x 9 matrix written row by row, read back.
Eigen::Matrix<double, 9, 1> Column(const std::vector<std::string>& lines, int column) {
    // The entry of row r is line r * 9 + column, so the caller must have checked that there are 81
    // lines.
    Eigen::Matrix<double, 9, 1> v;
    for (int r = 0; r < 9; ++r)
        v[r] = StrToFloat(lines[r * 9 + column]);
    return v;
}

// The seven files of the last run on `set`, against Eigen's decomposition of
// the same scatter matrix. Only the eigenvectors of eigenvalues above 1.0 are
// compared: the others span a near-null space where they are not unique.
void ExpectFilesDecompose(const PatternSet& set) {
    std::map<std::string, std::vector<std::string>> file;
    // The last two files have no fixed length here, since it depends on how many components are
    // kept; they are measured further down.
    const std::vector<std::size_t> counts = {81, 9, 81, 9, 81}; // the last two: 9 per component
    for (std::size_t f = 0; f < ResultFileNames.size(); ++f) {
        file[ResultFileNames[f]] = Lines(ResultFileNames[f]);
        if (f < counts.size()) {
            ASSERT_EQ(file[ResultFileNames[f]].size(), counts[f]) << ResultFileNames[f];
        }
        const bool general = f == 0 || f == 1 || f == 3;
        for (const std::string& line : file[ResultFileNames[f]])
            EXPECT_TRUE(general ? IsGeneralNumber(line) : IsFixedComponent(line))
                << ResultFileNames[f] << ": " << line;
    }

    const Matrix9 omega = ScatterMatrix(set);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(file["Omega.txt"][i], FloatToStr(omega(i / 9, i % 9))) << "Omega.txt line " << i;

    const Eigen::SelfAdjointEigenSolver<Matrix9> reference(omega);
    // Rounding errors of an eigenvalue solver grow with the size of the matrix, so the tolerance
    // is relative to its norm.
    const double tolerance = 1e-12 * omega.norm();
    std::vector<double> lambda = Values(file["lamda.txt"]);
    // Eigen returns its eigenvalues in ascending order, so a copy is sorted to match. The original
    // keeps the file's order, because lambda[j] belongs to column j of v.txt.
    std::vector<double> ascending = lambda;
    std::sort(ascending.begin(), ascending.end());
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(ascending[k], reference.eigenvalues()[k], tolerance) << "eigenvalue " << k;

    int kept = 0;
    for (int j = 0; j < 9; ++j) {
        if (lambda[j] <= 1.0)
            continue;
        ++kept;
        // The two solvers order their eigenpairs differently, so the partner is found by the
        // closest eigenvalue.
        int nearest = 0;
        (reference.eigenvalues().array() - lambda[j]).abs().minCoeff(&nearest);
        const Eigen::Matrix<double, 9, 1> expected = reference.eigenvectors().col(nearest);
        const Eigen::Matrix<double, 9, 1> written = Column(file["v.txt"], j);
        // An eigenvector is determined only up to its sign, so the better of the two signs counts.
        // The limit leaves room for the four decimals in the file, which alone can be off by
        // 0.00005.
        EXPECT_LE(std::min((written - expected).cwiseAbs().maxCoeff(),
                           (written + expected).cwiseAbs().maxCoeff()),
                  0.0001)
            << "v.txt column " << j;
    }
    EXPECT_EQ(kept, (reference.eigenvalues().array() > 1.0).count());

    // The sorted files hold the same eigenpairs, largest magnitude first.
    const std::vector<std::string>& sorted = file["lamda-S.txt"];
    // The search below finds a column by its eigenvalue's text, and a repeated text would always
    // lead to the first one.
    ASSERT_EQ(std::set<std::string>(sorted.begin(), sorted.end()).size(), 9u)
        << "eigenvalues that print alike cannot tell their columns apart";
    const std::vector<double> magnitude = Values(sorted);
    for (int j = 0; j < 9; ++j) {
        const auto from = std::find(file["lamda.txt"].begin(), file["lamda.txt"].end(), sorted[j]);
        ASSERT_NE(from, file["lamda.txt"].end()) << "lamda-S.txt line " << j;
        const int i = static_cast<int>(from - file["lamda.txt"].begin());
        // Sorting must move a whole column along with its eigenvalue.
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(file["v-S.txt"][r * 9 + j], file["v.txt"][r * 9 + i])
                << "v-S.txt row " << r << " column " << j;
        if (j > 0) {
            // Magnitudes are compared because rounding can leave an eigenvalue near zero slightly
            // negative.
            EXPECT_GE(std::fabs(magnitude[j - 1]), std::fabs(magnitude[j])) << "lamda-S.txt " << j;
        }
    }

    const std::vector<std::string>& finalV = file["FinalV.txt"];
    const std::vector<std::string>& transposed = file["V_T.txt"];
    // These sizes must hold before the indexing below, which steps through FinalV.txt in rows of
    // `kept` entries.
    ASSERT_EQ(finalV.size(), 9u * kept);
    ASSERT_EQ(transposed.size(), 9u * kept);
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < kept; ++j) {
            EXPECT_EQ(finalV[i * kept + j], file["v-S.txt"][i * 9 + j])
                << "FinalV.txt (" << i << ", " << j << ")";
            EXPECT_EQ(transposed[j * 9 + i], finalV[i * kept + j])
                << "V_T.txt (" << j << ", " << i << ")";
        }
    }
}

TEST_F(Pipeline, FilesHoldTheDecompositionOfTheScatterMatrix) {
    struct Case {
        const char* name;
        PatternSet set;
        int rotations, components;
    };
    // Both cases share one state and one folder, so the second also shows that a run replaces the
    // results of the one before.
    for (const Case& c : {Case{"default", DefaultPatterns, 142, 3},
                          Case{"sweeping", SweepingPatterns, SweepingRotations, 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Train(c.set), c.rotations);
        EXPECT_EQ(state.NumComponents, c.components);
        ExpectFilesDecompose(c.set);
    }
}

TEST_F(Pipeline, DefaultPatternsMatchX2) {
    Train(DefaultPatterns);
    EXPECT_EQ(Match(DefaultY), 1);
    const std::array<double, 4> d = state.Distances();
    EXPECT_EQ(RoundedDistance(d[0]), 518);
    EXPECT_EQ(RoundedDistance(d[1]), 27);
    EXPECT_EQ(RoundedDistance(d[2]), 633);
    EXPECT_EQ(RoundedDistance(d[3]), 631);
    // Counted after matching, which must therefore add no file to the seven of the training.
    EXPECT_EQ(FolderEntries(dir.path).size(), 7u);
}

// x1 differs from the others in its centre pixel (slot 4) only, so the scatter
// matrix holds one non-zero element, 6^2 + 3 * 2^2 = 48, at (4, 4).
TEST_F(Pipeline, OnePixelDifferenceGivesTheseExactFiles) {
    ScreenGrid flat;
    flat.fill(10);
    ScreenGrid bright = flat;
    bright[4] = 18;
    // The scatter matrix is already diagonal, so there is nothing to rotate and the eigenvectors
    // stay the unit vectors.
    EXPECT_EQ(Train({bright, flat, flat, flat}), 0);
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
    // On a tie the sort takes the last candidate. The first swap exchanges columns 0 and 4; then
    // position 1 takes column 8, position 2 takes column 1, and so on until 7 ends up last.
    EXPECT_EQ(Lines("v-S.txt"), lines([&](int i) { return one(i / 9 == column[i % 9]); }, 81));
    EXPECT_EQ(Lines("FinalV.txt"), lines([&](int i) { return one(i == 4); }, 9));
    EXPECT_EQ(Lines("V_T.txt"), lines([&](int i) { return one(i == 4); }, 9));

    // The centre pixel's mean is (18 + 3 * 10) / 4 = 12, so x1 projects to 18 - 12 = 6 and the
    // others to 10 - 12 = -2.
    EXPECT_EQ(state.W1, std::vector<double>{6});
    EXPECT_EQ(state.W2, std::vector<double>{-2});
    ScreenGrid input = flat;
    input[4] = 13;
    EXPECT_EQ(Match(input), 1);
    // The input projects to 13 - 12 = 1, which is 5 away from 6 and 3 away from -2. The three-way
    // tie goes to index 1.
    EXPECT_EQ(state.Distances(), (std::array<double, 4>{5, 3, 3, 3}));
}

TEST_F(Pipeline, FourIdenticalPatterns) {
    EXPECT_EQ(Train({DefaultX2, DefaultX2, DefaultX2, DefaultX2}), 0);
    EXPECT_EQ(state.NumComponents, 0);
    // With no component kept, both files must still exist, without even a line end in them.
    EXPECT_EQ(std::filesystem::file_size("FinalV.txt"), 0u);
    EXPECT_EQ(std::filesystem::file_size("V_T.txt"), 0u);
    EXPECT_EQ(Lines("Omega.txt"), std::vector<std::string>(81, "0"));
    EXPECT_TRUE(state.W1.empty());
    EXPECT_EQ(Match(DefaultY), 0);
    // Without components there is nothing to sum, so the distances are zero and the tie goes to
    // index 0.
    EXPECT_EQ(state.Distances(), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST_F(Pipeline, TwoRunsGiveIdenticalFiles) {
    Train(DefaultPatterns);
    std::vector<std::string> first;
    for (const char* f : ResultFileNames)
        first.push_back(ReadBytes(f));
    // A copy, since the second run overwrites W3. InitArrays is not called in between, so
    // leftovers of the first run would show here.
    const std::vector<double> weights = state.W3;
    Train(DefaultPatterns);
    for (std::size_t f = 0; f < ResultFileNames.size(); ++f)
        EXPECT_EQ(ReadBytes(ResultFileNames[f]), first[f]) << ResultFileNames[f];
    EXPECT_EQ(state.W3, weights);
}

TEST_F(Pipeline, ComponentsNeedAnEigenvalueAboveOne) {
    // 5 and 1.0000001 pass; exactly 1.0 does not, nor does -7, because the value itself is
    // compared and not its magnitude.
    const Pattern d = {5, 1.0000001, 1.0, -7, 0.5, 0, 0, 0, 0};
    std::array<double, 81> v;
    for (int i = 0; i < 81; ++i)
        v[i] = i;
    // Each element of v holds its own index, so a misplaced copy shows: row 3 of FinalV must be 27
    // and 28.
    state.SelectComponents(d.data(), v.data(), 9);
    EXPECT_EQ(state.NumComponents, 2);
    ASSERT_EQ(state.FinalV.size(), 18u);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(state.FinalV[r * 2], v[r * 9]);
        EXPECT_EQ(state.FinalV[r * 2 + 1], v[r * 9 + 1]);
    }
    // This step only sizes VT and leaves it zero.
    EXPECT_EQ(state.VT, std::vector<double>(18, 0.0));
    EXPECT_EQ(state.WY.size(), 2u);
    EXPECT_EQ(Lines("FinalV.txt").size(), 18u);
}

TEST_F(Pipeline, UnwritableFileStopsTheRunThere) {
    // A folder of that name keeps the file from being opened for writing.
    std::filesystem::create_directory("v-S.txt");
    state.X1 = SlotOrder(DefaultX1);
    state.X2 = SlotOrder(DefaultX2);
    state.X3 = SlotOrder(DefaultX3);
    state.X4 = SlotOrder(DefaultX4);
    state.Decompose();
    EXPECT_THROW(state.SelectAndProject(), FileWriteError);
    // The v-S.txt listed is the folder made above. FinalV.txt and V_T.txt are absent because the
    // run stopped before them.
    EXPECT_EQ(FolderEntries(dir.path), (std::vector<std::string>{"Omega.txt", "lamda-S.txt",
                                                                 "lamda.txt", "v-S.txt", "v.txt"}));
    EXPECT_EQ(state.Lines.Count(), 0);
}

TEST(Matching, NearestAndRounding) {
    EXPECT_EQ(NearestPattern({5, 3, 4, 3}), 1); // a tie goes to the lower index
    EXPECT_EQ(NearestPattern({0, 0, 0, 0}), 0);
    // The comparison uses unrounded distances, although both of these would be shown as 1.
    EXPECT_EQ(NearestPattern({3, 2, 1, 1.0000001}), 2);
    EXPECT_EQ(NearestPattern({9, 9, 9, 8.5}), 3);
    // A half rounds up, not to the even neighbour 12.
    EXPECT_EQ(RoundedDistance(12.5), 13);
    EXPECT_EQ(RoundedDistance(12.4999), 12);
    EXPECT_EQ(RoundedDistance(0.0), 0);
    const std::array<double, 3> a = {1, -2, 3.5}, b = {-1, 2, 3.5};
    // The absolute differences are summed: 2 + 4 + 0 = 6.
    EXPECT_EQ(PatternDistance(a.data(), b.data(), 3), 6.0);
    EXPECT_EQ(PatternDistance(a.data(), b.data(), 0), 0.0);
}

} // namespace
