# The default of a build for Windows.
set(pca_window_is_default ${WIN32})
