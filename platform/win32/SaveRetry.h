#ifndef PLATFORM_WIN32_SAVERETRY_H
#define PLATFORM_WIN32_SAVERETRY_H

#include "Windows.h"

// A search indexer or virus scanner opens a file that was just written for a
// moment, without letting others replace or delete it: opening, replacing or
// moving the file then fails with one of these errors, and succeeds a little
// later.
bool IsBrieflyHeld(DWORD error);

// The longest a save waits for such a hold to end, in milliseconds.
inline constexpr DWORD MaxHoldWait = 1000;

// The pause in milliseconds before trying again after `error`, when the first
// attempt failed `elapsed` milliseconds ago; 0 to give up. The pauses start
// short and double, and end once MaxHoldWait has passed.
DWORD RetryPause(DWORD error, ULONGLONG elapsed);

// Runs `attempt`, which returns 0 or a Windows error code, again while
// RetryPause says so; returns the last attempt's result.
template <typename Attempt> DWORD WithRetry(Attempt&& attempt) {
    DWORD error = attempt();
    const ULONGLONG start = GetTickCount64();
    for (DWORD pause; (pause = RetryPause(error, GetTickCount64() - start)) != 0;) {
        Sleep(pause);
        error = attempt();
    }
    return error;
}

#endif
