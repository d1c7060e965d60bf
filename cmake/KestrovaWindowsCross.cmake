# A Windows build made on Debian: what it takes from the build machine, and
# Wine to run the programs it makes (tests and packaging).

if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
  return()
endif()

set(kestrova_cross_dir "${PROJECT_BINARY_DIR}/cross")

# Makes find_package(<name>) find a package this build defines itself: the
# Debian packages hold it for the build machine only.
function(kestrova_cross_package name body)
  file(WRITE "${kestrova_cross_dir}/${name}/${name}Config.cmake" "${body}\n")
  set(${name}_DIR "${kestrova_cross_dir}/${name}" CACHE PATH "" FORCE)
endfunction()

# CLI11 is headers only and portable, but /usr/include as a whole must not
# reach the cross compiler: its C library headers would shadow mingw-w64's.
find_path(KESTROVA_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(KESTROVA_CLI11_INCLUDE)
  file(COPY "${KESTROVA_CLI11_INCLUDE}/CLI" DESTINATION "${kestrova_cross_dir}/include")
  kestrova_cross_package(CLI11 "
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES \"${kestrova_cross_dir}/include\")
endif()")
endif()

if(NOT BUILD_TESTING)
  return()
endif()

# GoogleTest from the sources Debian's googletest package ships, built with
# the cross compiler. Its code is not held to the project's warnings; its
# headers come in as system headers, as a native GTest's do.
set(KESTROVA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(NOT EXISTS "${KESTROVA_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${KESTROVA_GOOGLETEST_SOURCE}: install Debian's googletest package")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${KESTROVA_GOOGLETEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
foreach(target IN ITEMS gtest gtest_main gmock gmock_main)
  set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS -w)
endforeach()
kestrova_cross_package(GTest "# GTest::gtest, GTest::gtest_main and GTest::gmock are built by this project.")

# Every test program runs under Wine, through one wrapper that gives it the
# run's prefix, locale and display. The test run makes the prefix
# (tests/windows); nothing runs under Wine while building.
find_program(KESTROVA_WINE wine REQUIRED)
set(KESTROVA_WINE_STATE "${PROJECT_BINARY_DIR}/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/windows/wine-run;${KESTROVA_WINE_STATE}")

# Paths compiled into test programs name the build machine's files; Wine
# shows its root directory as drive Z:.
set(KESTROVA_TEST_HOST_DRIVE "Z:")

# Test discovery would start a Wine process at build time and one per case at
# test time: GoogleTest programs register through kestrova_add_gtests, which
# runs each once. This stops a configuration in which one slipped through.
function(kestrova_refuse_wine_test_discovery directory)
  get_property(discovered DIRECTORY "${directory}" PROPERTY TEST_INCLUDE_FILES)
  if(discovered)
    file(RELATIVE_PATH where "${PROJECT_SOURCE_DIR}" "${directory}")
    message(FATAL_ERROR "${where}/CMakeLists.txt discovers GoogleTest cases, one Wine process each: "
      "register the program with kestrova_add_gtests(<target> LABEL <label>) instead of gtest_discover_tests")
  endif()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    kestrova_refuse_wine_test_discovery("${subdirectory}")
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}"
  CALL kestrova_refuse_wine_test_discovery "${PROJECT_SOURCE_DIR}")
