# fast_float, header-only. A cross build takes it from the build machine, but
# not through its package files: those name /usr/include, whose C library
# headers would then hide the target's.
if(CMAKE_CROSSCOMPILING)
    find_path(FAST_FLOAT_PARENT fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${host_headers})
    file(CREATE_LINK ${FAST_FLOAT_PARENT}/fast_float ${host_headers}/fast_float SYMBOLIC)
    add_library(FastFloat::fast_float INTERFACE IMPORTED)
    target_include_directories(FastFloat::fast_float SYSTEM INTERFACE ${host_headers})
else()
    find_package(FastFloat REQUIRED)
endif()
