# fast_float and Eigen, both header-only. A cross build takes them from the
# build machine, but not through their package files: those name /usr/include,
# whose C library headers would then hide the target's.
if(CMAKE_CROSSCOMPILING)
    find_path(FAST_FLOAT_PARENT fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_path(EIGEN_INCLUDE Eigen/Dense PATH_SUFFIXES eigen3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${host_headers})
    file(CREATE_LINK ${FAST_FLOAT_PARENT}/fast_float ${host_headers}/fast_float SYMBOLIC)
    add_library(FastFloat::fast_float INTERFACE IMPORTED)
    target_include_directories(FastFloat::fast_float SYSTEM INTERFACE ${host_headers})
    add_library(Eigen3::Eigen INTERFACE IMPORTED)
    target_include_directories(Eigen3::Eigen SYSTEM INTERFACE ${EIGEN_INCLUDE})
else()
    find_package(FastFloat REQUIRED)
    find_package(Eigen3 3.3 REQUIRED NO_MODULE)
endif()
