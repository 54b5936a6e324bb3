# Eigen, header-only, the independent oracle of the tests and the reference of
# the benchmarks; the program does without it. A cross build takes it from the
# build machine, as it does fast_float (HeaderLibraries.cmake).
if(CMAKE_CROSSCOMPILING)
    find_path(EIGEN_INCLUDE Eigen/Dense PATH_SUFFIXES eigen3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(Eigen3::Eigen INTERFACE IMPORTED)
    target_include_directories(Eigen3::Eigen SYSTEM INTERFACE ${EIGEN_INCLUDE})
else()
    find_package(Eigen3 3.3 REQUIRED NO_MODULE)
endif()
