#ifndef PLATFORM_WIN32_WORKINGFOLDER_H
#define PLATFORM_WIN32_WORKINGFOLDER_H

#include <string>

// Whether two full paths name the same folder as Windows compares them:
// letter case, "/" for "\", a trailing separator and the "\\?\" prefix aside.
bool SameFolder(const std::wstring& a, const std::wstring& b);

// The folder the program should work in, the result files going there: the
// folder it was started in, unless that is the program's own folder (a
// double-click on pca-test.exe, the Start-menu shortcut), which is not the
// user's to write to, or no longer exists (a shortcut's "Start in" folder
// that was moved); then the user's Documents folder. Empty: stay.
std::wstring ChosenWorkingFolder(const std::wstring& current, bool currentExists,
                                 const std::wstring& programFolder, const std::wstring& documents);

// Changes this process's working folder as ChosenWorkingFolder says, with the
// Documents folder where the user has it now (OneDrive may have moved it).
void ChooseWorkingFolder();

#endif
