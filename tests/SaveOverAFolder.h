#ifndef TESTS_SAVEOVERAFOLDER_H
#define TESTS_SAVEOVERAFOLDER_H

#include "StringList.h"

#include <filesystem>
#include <string>

// Makes a folder `name` in the working folder and saves a line list under that
// name: the message of the error that raises, empty if the save went through.
// Each system gives its own reason after the file's name.
inline std::string SaveOverAFolder(const char* name) {
    std::filesystem::create_directory(name);
    TStringList lines;
    lines.Add("1");
    try {
        lines.SaveToFile(name);
    } catch (const FileWriteError& e) {
        return e.what();
    }
    return {};
}

#endif
