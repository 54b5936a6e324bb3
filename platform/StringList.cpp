#include "StringList.h"

#include "SaveFile.h"

#include <algorithm>

// The file's bytes are made at their full length and then filled, so that
// nothing in the filling can throw (in WebAssembly a call that may throw while
// a string is alive goes out to JavaScript and back).
void TStringList::SaveToFile(const std::string& fileName) const {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes(size, '\0');
    char* out = bytes.data();
    for (const std::string& line : lines) {
        out = std::copy(line.begin(), line.end(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    SaveFileContents(fileName, bytes);
}
