#ifndef TESTS_WIN32_TESTAPPLICATION_H
#define TESTS_WIN32_TESTAPPLICATION_H

#include "Application.h"

// The application object of the test program, as main created it.
TApplication& TestApplication();

#endif
