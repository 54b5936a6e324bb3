# The folders of the chosen front end: in each of platform/, tests/, tools/,
# bench/ and packaging/, a subfolder named as one of PCA_FRONT_END_FOLDERS
# (which the front end's FrontEnd.cmake sets) holds what is made for it there.

# Adds those subfolders of the current folder that exist.
function(pca_add_front_end_folders)
    foreach(folder IN LISTS PCA_FRONT_END_FOLDERS)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
