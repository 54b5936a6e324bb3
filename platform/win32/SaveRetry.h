#ifndef PLATFORM_WIN32_SAVERETRY_H
#define PLATFORM_WIN32_SAVERETRY_H

#include "Windows.h"

#include <optional>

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

// Runs attempts again while RetryPause says so. The time counts from the
// first failed attempt of any Run of the same waiter, so that one save waits
// MaxHoldWait at most in all.
class HoldWaiter {
public:
    // `attempt` returns 0 or a Windows error code; Run returns the last one.
    template <typename Attempt> DWORD Run(Attempt&& attempt) {
        for (;;) {
            const DWORD error = attempt();
            if (!IsBrieflyHeld(error))
                return error;
            if (!firstFailure)
                firstFailure = GetTickCount64();
            const DWORD pause = RetryPause(error, GetTickCount64() - *firstFailure);
            if (pause == 0)
                return error;
            Sleep(pause);
        }
    }

private:
    std::optional<ULONGLONG> firstFailure;
};

#endif
