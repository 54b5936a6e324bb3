# The tool's icon as PNG images of the drawing, rendered when building, so that
# nothing has to read SVG at run time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(PCA_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/pca-test.svg)

# Sets <variable> to the PNG files of the sizes that follow, made in <folder>
# when the drawing changes.
function(pca_icon_images variable folder)
    set(images)
    foreach(size IN LISTS ARGN)
        set(image ${folder}/pca-test-${size}.png)
        add_custom_command(OUTPUT ${image}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                           COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${image} ${PCA_ICON_SVG}
                           DEPENDS ${PCA_ICON_SVG} VERBATIM)
        list(APPEND images ${image})
    endforeach()
    set(${variable} ${images} PARENT_SCOPE)
endfunction()
