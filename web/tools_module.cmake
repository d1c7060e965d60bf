# The command-line tools for the page's 一覧 view: the libraries the native
# programs link, built for WebAssembly with the page's forms of the file
# layer, the converter and the translations (tools/platform, tools/lib/table/encoding,
# tools/i18n), and each command run whole through the call its main makes.
# Loaded only when the view is opened.

add_executable(kestrova_web_tools src/tools_exports.cpp src/horse_runs.cpp src/page_text.cpp)
target_link_libraries(kestrova_web_tools PRIVATE kestrova_rate_command kestrova_form_command kestrova_backtest_command)
target_compile_options(kestrova_web_tools PRIVATE -fexceptions)
set(kestrova_web_tool_exports _kestrova_tools_name _kestrova_tools_file _kestrova_tools_arguments _kestrova_tools_run
  _kestrova_tools_output _kestrova_tools_output_size _kestrova_tools_rows _kestrova_tools_rows_size _kestrova_tools_row_ends
  _kestrova_tools_row_count _kestrova_tools_field_horses _kestrova_tools_field_horses_size _kestrova_tools_release _kestrova_tools_written
  _kestrova_tools_expect _kestrova_tools_made _kestrova_tools_made_size
  _kestrova_tools_options _kestrova_tools_refusals _kestrova_tools_catalogue _kestrova_tools_use_catalogue
  _kestrova_tools_captions _kestrova_tools_rounding_text _kestrova_tools_round)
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
