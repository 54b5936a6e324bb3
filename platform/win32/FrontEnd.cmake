# The window of the Windows API, cross-built with MinGW-w64 (mingw-w64.cmake
# here is the toolchain file) and tested under Wine: the folders win32/ of
# platform/, tests/ (the runner, Runner.cmake), tools/ and bench/, and
# windows/ of packaging/ (the setup program).
set(PCA_FRONT_END_FOLDERS win32 windows)
# The C library's name of a German locale, for the conversions that must not
# follow it.
set(PCA_GERMAN_LOCALE German_Germany.1252)
