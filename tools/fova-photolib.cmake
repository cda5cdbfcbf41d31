# The photo library owner's tool, at build/tools/fova-photolib in every build (the engines-only one
# too): the photo library tests run it as another process. Its folder has no CMakeLists.txt of its
# own, so tools/CMakeLists.txt does not take it for a program folder.
file(GLOB _photolib CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/fova-photolib/*.cpp ${PROJECT_SOURCE_DIR}/tools/fova-photolib/*.h)
add_executable(fova-photolib ${_photolib})
set_target_properties(fova-photolib PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
target_compile_options(fova-photolib PRIVATE ${FOVA_WARNINGS})
target_link_libraries(fova-photolib PRIVATE fova_core)
