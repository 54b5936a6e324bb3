# The page: the program compiled to WebAssembly with Emscripten, its test
# programs run under node (tests/web/Runner.cmake), the page in headless
# browsers: the folders web/ of platform/, tests/, tools/ and bench/. A page
# has no C locale, so PCA_GERMAN_LOCALE is left unset and the tests that set
# one or read the user's from one are left out.
set(PCA_FRONT_END_FOLDERS web)
# The page is built for size (-Oz); the code where the computing time goes
# (the solver, the PCA step and the result files it writes) for speed: at -Oz
# the solver runs three times slower and the step's string work leaves
# calls that each go out to JavaScript's exception trampoline and back. The
# compiler driver turns inlining off for -Oz, which a later -O2 alone would
# leave off.
set(PCA_SPEED_OPTIONS -O2 -finline-functions)
