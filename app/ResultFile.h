#ifndef APP_RESULTFILE_H
#define APP_RESULTFILE_H

#include "StringList.h"

#include <array>
#include <span>
#include <string>

// The two number forms of the result files.
enum class NumberFormat {
    General, // FloatToStr
    Fixed    // FloatToStrF(value, ffNumber, 5, 4)
};

// What a result file holds, as the page's pictures show it.
enum class ResultContent {
    ScatterMatrix,      // PixelCount x PixelCount, row by row
    Eigenvalues,        // one a line
    EigenvectorColumns, // PixelCount rows, one vector a column
    EigenvectorRows,    // one vector a row of PixelCount
};

struct ResultFileSpec {
    const char* name;
    ResultContent content;
};

constexpr ResultFileSpec OmegaFile = {"Omega.txt", ResultContent::ScatterMatrix};
constexpr ResultFileSpec LambdaFile = {"lamda.txt", ResultContent::Eigenvalues};
constexpr ResultFileSpec VFile = {"v.txt", ResultContent::EigenvectorColumns};
constexpr ResultFileSpec SortedLambdaFile = {"lamda-S.txt", ResultContent::Eigenvalues};
constexpr ResultFileSpec SortedVFile = {"v-S.txt", ResultContent::EigenvectorColumns};
constexpr ResultFileSpec FinalVFile = {"FinalV.txt", ResultContent::EigenvectorColumns};
constexpr ResultFileSpec VTFile = {"V_T.txt", ResultContent::EigenvectorRows};

// The files of a PCA run, in the order it writes them.
constexpr std::array<ResultFileSpec, 7> PcaResultFiles = {
    OmegaFile, LambdaFile, VFile, SortedLambdaFile, SortedVFile, FinalVFile, VTFile};

std::string FormatNumber(double value, NumberFormat format);

// Formats every value into `lines`, one a line, saves them under `fileName` and
// clears the list, also when the save fails, so that the next file never starts
// with this one's lines.
void WriteResultFile(TStringList& lines, const std::string& fileName,
                     std::span<const double> values, NumberFormat format);

#endif
