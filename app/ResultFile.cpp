/*
 * Writes numbers to a text file, one a line, through a list the caller lends. The list must arrive
 * empty, since lines already in it would be saved too.
 */
#include "ResultFile.h"

#include "Conversions.h"

std::string FormatNumber(double value, NumberFormat format) {
    return format == NumberFormat::General ? FloatToStr(value) : FloatToStrF(value, ffNumber, 5, 4);
}

void WriteResultFile(TStringList& lines, const std::string& fileName,
                     std::span<const double> values, NumberFormat format) {
    for (double value : values)
        lines.Add(FormatNumber(value, format));
    try {
        lines.SaveToFile(fileName);
    } catch (...) {
        lines.Clear();
        throw;
    }
    lines.Clear();
}
