#ifndef PLATFORM_STRINGLIST_H
#define PLATFORM_STRINGLIST_H

#include "SaveFile.h"

#include <string>
#include <vector>

// A list of text lines that is saved as a file with CR LF line ends.
class TStringList {
public:
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
    int Count() const { return static_cast<int>(lines.size()); }

    // Writes every line followed by CR LF (an empty list gives an empty file)
    // with SaveFileContents.
    void SaveToFile(const std::string& fileName) const;

private:
    std::vector<std::string> lines;
};

#endif
