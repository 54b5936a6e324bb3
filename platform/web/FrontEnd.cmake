# The page: the program compiled to WebAssembly with Emscripten, its test
# programs run under node (tests/web/Runner.cmake), the page in headless
# browsers: the folders web/ of platform/, tests/, tools/ and bench/. A page
# has no C locale, so PCA_GERMAN_LOCALE is left unset and the tests that set
# one or read the user's from one are left out.
set(PCA_FRONT_END_FOLDERS web)
