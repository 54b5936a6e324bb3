# The default of a build with Emscripten.
set(pca_window_is_default ${EMSCRIPTEN})
