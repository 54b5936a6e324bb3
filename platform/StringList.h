#ifndef PLATFORM_STRINGLIST_H
#define PLATFORM_STRINGLIST_H

#include <stdexcept>
#include <string>
#include <vector>

// The file could not be created, written or put in place; the message names the
// file and the system's reason.
class FileWriteError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A list of text lines that is saved as a file with CR LF line ends.
class TStringList {
public:
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
    int Count() const { return static_cast<int>(lines.size()); }
    const std::string& operator[](int index) const { return lines[index]; }
    const std::vector<std::string>& Strings() const { return lines; }

    // Writes every line followed by CR LF (an empty list gives an empty file)
    // and replaces an existing file of that name atomically: the content goes
    // to a temporary file in the same folder first, which is then renamed over
    // the target, so the target is either the old file or the complete new
    // one. Throws FileWriteError and leaves no temporary file on failure.
    void SaveToFile(const std::string& fileName) const;

private:
    std::vector<std::string> lines;
};

#endif
