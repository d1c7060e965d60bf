# kestrova_add_gtests(<target> LABEL <label>)
# Registers a GoogleTest program with CTest. Natively every case is a test of
# its own, so a failure names it. In a Windows build the program runs once,
# whole, under Wine: a Wine process per case costs far more than the case
# (849 cases took 148 s·proc against 22 natively) and adds a start-up that can
# fail on its own. GoogleTest's output then names the failing cases.
include(GoogleTest)

function(kestrova_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "")
  if(NOT arg_LABEL OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "usage: kestrova_add_gtests(<target> LABEL <label>)")
  endif()
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      LABELS ${arg_LABEL}
      FIXTURES_REQUIRED wine_prefix
      TIMEOUT 900)
  else()
    gtest_discover_tests(${target} PROPERTIES LABELS ${arg_LABEL} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
