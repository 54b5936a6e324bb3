#ifndef PLATFORM_WIN32_SAVECALLS_H
#define PLATFORM_WIN32_SAVECALLS_H

#include "Windows.h"

// The system calls of a Windows save whose failures Wine cannot make (a
// write-protected drive, a drive that gives no final path, ReplaceFileW
// failing half-way, a disk full after the temporary was made): the save
// makes them through this table, which a test points at stand-ins that
// answer as Windows does, and back.
struct SaveCalls {
    decltype(&CreateFileW) createFile = CreateFileW;
    decltype(&WriteFile) writeFile = WriteFile;
    decltype(&ReplaceFileW) replaceFile = ReplaceFileW;
    decltype(&MoveFileExW) moveFile = MoveFileExW;
    decltype(&GetFinalPathNameByHandleW) finalPath = GetFinalPathNameByHandleW;
};

SaveCalls& SaveSystemCalls();

#endif
