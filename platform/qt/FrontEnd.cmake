# The window of Qt Widgets on a POSIX system, built natively: the folders
# posix/ (the system) and qt/ (the window) of platform/, tests/, tools/,
# bench/ and packaging/ (the Debian package).
set(PCA_FRONT_END_FOLDERS posix qt)
if(NOT PCA_CORE_ONLY)
    find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)
endif()
# The C library's name of a German locale, for the conversions that must not
# follow it.
set(PCA_GERMAN_LOCALE de_DE.UTF-8)
