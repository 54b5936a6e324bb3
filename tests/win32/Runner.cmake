# Windows programs run under Wine, in a prefix of their own that a first test
# creates and a last one removes, on an X server of its own that the tests
# start first and stop last: Wine programs of two prefixes on one display would
# take the keyboard focus from each other. The build machine's root is drive Z:
# there. Each program is one entry, as each start costs a fraction of a
# second, with Windows' messages in English, as the tests read them. On
# Windows itself they run as they are.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()
set(xvfb_script ${PROJECT_SOURCE_DIR}/tools/xvfb.sh)
set(wine_script ${PROJECT_SOURCE_DIR}/tools/win32/wine-prefix.sh)
# Fixture `fixture`: a prefix whose programs see `dpi` dots per inch.
function(pca_wine_prefix fixture prefix dpi)
    set(display ${prefix}-xvfb)
    add_test(NAME ${fixture}_xvfb_start COMMAND ${xvfb_script} start ${display})
    add_test(NAME ${fixture}_xvfb_stop COMMAND ${xvfb_script} stop ${display})
    add_test(NAME ${fixture}_create COMMAND ${wine_script} create ${prefix} ${display} ${dpi})
    add_test(NAME ${fixture}_remove COMMAND ${wine_script} remove ${prefix})
    set_tests_properties(${fixture}_xvfb_start PROPERTIES FIXTURES_SETUP ${fixture}_xvfb)
    set_tests_properties(${fixture}_xvfb_stop PROPERTIES FIXTURES_CLEANUP ${fixture}_xvfb)
    set_tests_properties(${fixture}_create PROPERTIES FIXTURES_SETUP ${fixture}
                                                      FIXTURES_REQUIRED ${fixture}_xvfb)
    set_tests_properties(${fixture}_remove PROPERTIES FIXTURES_CLEANUP ${fixture}
                                                      FIXTURES_REQUIRED ${fixture}_xvfb)
endfunction()
set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
pca_wine_prefix(wine_prefix ${wine_prefix} 96)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_script} run ${wine_prefix})
set(tests_dir Z:${tests_dir})
set(PCA_TEST_FIXTURE wine_prefix)
set(PCA_TEST_ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8")
set(PCA_TEST_WHOLE_PROGRAMS ON)
