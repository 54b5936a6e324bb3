# Qt's window is the default of every system that no front end before it in
# the list claims.
set(pca_window_is_default ON)
