# The command-line tools compiled once more, for the page's 一覧 view: the
# same sources as the native programs, with the file layer and the
# converter's platform part of web/src, each tool's main renamed so that one
# module holds them all. Loaded only when the view is opened.

set(kestrova_tools_dir "${PROJECT_SOURCE_DIR}/tools")
# Every source of the tools' libraries, so that a file added to them is in the
# page too; the platform parts and the programs' mains are the page's own.
file(GLOB kestrova_web_tool_sources CONFIGURE_DEPENDS
  "${kestrova_tools_dir}/lib/*/*.cpp"
  "${kestrova_tools_dir}/lib/table/csv/*.cpp"
  "${kestrova_tools_dir}/lib/table/encoding/*.cpp"
  "${kestrova_tools_dir}/names/*.cpp"
  "${kestrova_tools_dir}/rate/*.cpp"
  "${kestrova_tools_dir}/form/*.cpp"
  "${kestrova_tools_dir}/i18n/*.cpp"
  "${kestrova_tools_dir}/common/*.cpp")
list(FILTER kestrova_web_tool_sources EXCLUDE REGEX
  "/(main|converter_iconv|converter_win32|translate_gettext|translate_win32|translate_untranslated|japanese_locale_win32)\\.cpp$")

# CLI11 is header-only; only its own folder is put on the path, not the
# host's /usr/include with its C library.
find_path(KESTROVA_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KESTROVA_CLI11_INCLUDE)
  message(FATAL_ERROR "CLI11 not found: install the Debian package libcli11-dev")
endif()
set(kestrova_cli11_dir "${CMAKE_BINARY_DIR}/cli11-include")
file(MAKE_DIRECTORY "${kestrova_cli11_dir}")
file(CREATE_LINK "${KESTROVA_CLI11_INCLUDE}/CLI" "${kestrova_cli11_dir}/CLI" SYMBOLIC)

add_library(kestrova_web_tool_libraries STATIC ${kestrova_web_tool_sources}
  "${kestrova_tools_dir}/platform/program_start_posix.cpp"
  src/file_io_memory.cpp
  src/converter_browser.cpp
  src/translate_page.cpp)
target_include_directories(kestrova_web_tool_libraries PUBLIC "${kestrova_tools_dir}" "${CMAKE_CURRENT_SOURCE_DIR}/src")
target_include_directories(kestrova_web_tool_libraries SYSTEM PUBLIC "${kestrova_cli11_dir}")
target_link_libraries(kestrova_web_tool_libraries PUBLIC Kestrova::engine Kestrova::version)
# Usage errors are thrown for main to catch; elsewhere nothing is caught, and
# code built without exception support runs without its cost on every call.
set_source_files_properties("${kestrova_tools_dir}/form/form_options.cpp" "${kestrova_tools_dir}/i18n/cli_text.cpp"
  TARGET_DIRECTORY kestrova_web_tool_libraries PROPERTIES COMPILE_OPTIONS -fexceptions)

# The mains, renamed; CLI11 reports a bad option by throwing, so these catch.
add_library(kestrova_web_tool_mains OBJECT "${kestrova_tools_dir}/rate/main.cpp" "${kestrova_tools_dir}/form/main.cpp")
set_source_files_properties("${kestrova_tools_dir}/rate/main.cpp" TARGET_DIRECTORY kestrova_web_tool_mains
  PROPERTIES COMPILE_DEFINITIONS main=kestrova_rate_main)
set_source_files_properties("${kestrova_tools_dir}/form/main.cpp" TARGET_DIRECTORY kestrova_web_tool_mains
  PROPERTIES COMPILE_DEFINITIONS main=kestrova_form_main)
target_link_libraries(kestrova_web_tool_mains PRIVATE kestrova_web_tool_libraries)
target_compile_options(kestrova_web_tool_mains PRIVATE -fexceptions)

add_executable(kestrova_web_tools src/tools_exports.cpp src/horse_runs.cpp $<TARGET_OBJECTS:kestrova_web_tool_mains>)
target_link_libraries(kestrova_web_tools PRIVATE kestrova_web_tool_libraries)
set(kestrova_web_tool_exports _kestrova_tools_name _kestrova_tools_file _kestrova_tools_encoding
  _kestrova_tools_arguments _kestrova_tools_run _kestrova_tools_output _kestrova_tools_output_size
  _kestrova_tools_release _kestrova_tools_counts _kestrova_tools_refusals
  _kestrova_tools_catalogue _kestrova_tools_use_catalogue)
list(JOIN kestrova_web_tool_exports "," kestrova_web_tool_exports)
target_link_options(kestrova_web_tools PRIVATE
  -fexceptions
  "--js-library=${CMAKE_CURRENT_SOURCE_DIR}/src/browser_codec.js"
  -sMODULARIZE=1
  -sEXPORT_ES6=1
  -sEXPORT_NAME=createKestrovaTools
  -sENVIRONMENT=web,worker
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16777216
  -sTOTAL_STACK=1048576
  -sINCOMING_MODULE_JS_API=wasmBinary,locateFile,print,printErr
  -sEXPORTED_FUNCTIONS=${kestrova_web_tool_exports})
set_property(TARGET kestrova_web_tools APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/browser_codec.js")
set_target_properties(kestrova_web_tools PROPERTIES
  OUTPUT_NAME kestrova-tools
  SUFFIX .mjs
  RUNTIME_OUTPUT_DIRECTORY "${KESTROVA_SITE_DIR}"
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${KESTROVA_NODE_MODULES}")

# The tools' Japanese messages: po/ja.po compiled for the page, which hands
# it to the module when a call asks for messages in Japanese.
find_program(KESTROVA_MSGFMT msgfmt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(OUTPUT "${KESTROVA_SITE_DIR}/kestrova-ja.mo"
  COMMAND "${KESTROVA_MSGFMT}" --check -o "${KESTROVA_SITE_DIR}/kestrova-ja.mo" "${PROJECT_SOURCE_DIR}/po/ja.po"
  DEPENDS "${PROJECT_SOURCE_DIR}/po/ja.po"
  VERBATIM)
