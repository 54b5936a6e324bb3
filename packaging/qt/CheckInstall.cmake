# Installs the build into a scratch prefix and checks that the program, the
# menu entry, the icon, the manual page and the Debian files land in the
# standard places.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/pca-test share/applications/pca-test.desktop
             share/icons/hicolor/scalable/apps/pca-test.svg share/man/man1/pca-test.1.gz
             share/doc/pca-test/copyright share/doc/pca-test/changelog.gz
             share/lintian/overrides/pca-test)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
