#ifndef PLATFORM_WEB_FOLDER_H
#define PLATFORM_WEB_FOLDER_H

// The folder the user has chosen on the page for the result files, where the
// browser can keep one.

#include <string>

namespace Folder {

bool Chosen();

// Makes `bytes` the whole content of `fileName` in the folder: the browser
// puts the written file in place only once it is complete. Throws
// FileWriteError naming the file, the folder and the browser's reason.
void Write(const std::string& fileName, const std::string& bytes);

} // namespace Folder

#endif
