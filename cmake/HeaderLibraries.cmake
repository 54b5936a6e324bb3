# fast_float and Eigen, both header-only.
find_package(FastFloat REQUIRED)
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
