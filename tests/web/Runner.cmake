# WebAssembly test programs run under node, on the build machine's files.
# Debian's node 18 and later would fetch the .wasm beside the script instead
# of reading it.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
add_link_options(-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
link_libraries(platform_node_files)
