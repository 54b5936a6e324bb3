#ifndef APP_RESULTFILE_H
#define APP_RESULTFILE_H

#include "StringList.h"

#include <span>
#include <string>

// The two number forms of the result files.
enum class NumberFormat {
    General, // FloatToStr
    Fixed    // FloatToStrF(value, ffNumber, 5, 4)
};

std::string FormatNumber(double value, NumberFormat format);

// Formats every value into `lines`, one a line, saves them under `fileName` and
// clears the list, also when the save fails, so that the next file never starts
// with this one's lines.
void WriteResultFile(TStringList& lines, const std::string& fileName,
                     std::span<const double> values, NumberFormat format);

#endif
