/*
 * Builds the wording that failed saves share and throws it.
 */
#include "SaveFile.h"

void ThrowSaveError(const std::string& fileName, const std::string& folder,
                    const std::string& reason) {
    throw FileWriteError("Could not save \"" + fileName + "\" in " + folder + ": " + reason);
}
