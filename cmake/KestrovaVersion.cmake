# The project's one version, handed to the code as a generated header; the
# version box, --version, the manual pages and the packages all take it here.
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.hpp.in"
  "${PROJECT_BINARY_DIR}/generated/kestrova/version.hpp" @ONLY)
add_library(kestrova_version INTERFACE)
add_library(Kestrova::version ALIAS kestrova_version)
target_include_directories(kestrova_version INTERFACE "${PROJECT_BINARY_DIR}/generated")
