#ifndef PLATFORM_WIN32_GUARD_H
#define PLATFORM_WIN32_GUARD_H

#include "Dialogs.h"
#include "Windows.h"

// The work of a window procedure, so that no exception leaves it: the Windows
// code that calls a window procedure cannot pass one on. An error is shown in
// the error dialog and the message counts as handled.
template <typename Work> LRESULT Guarded(Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        ShowCurrentException();
        return 0;
    }
}

#endif
