/*
 * Joins the lines in memory first, so the file is saved in one call.
 */
#include "StringList.h"

#include "SaveFile.h"

void TStringList::SaveToFile(const std::string& fileName) const {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    SaveFileContents(fileName, bytes);
}
