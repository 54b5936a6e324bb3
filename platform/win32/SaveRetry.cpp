#include "SaveRetry.h"

#include <algorithm>

bool IsBrieflyHeld(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    // A file being deleted, or opened without sharing by a scanner, refuses
    // access until its last handle is closed.
    case ERROR_ACCESS_DENIED:
    // ReplaceFileW: the old file could not be removed; both keep their names.
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return true;
    default:
        return false;
    }
}

DWORD RetryPause(DWORD error, ULONGLONG elapsed) {
    constexpr ULONGLONG First = 10, Longest = 250;
    if (!IsBrieflyHeld(error) || elapsed >= MaxHoldWait)
        return 0;
    return static_cast<DWORD>(std::min({std::max(elapsed, First), Longest, MaxHoldWait - elapsed}));
}
