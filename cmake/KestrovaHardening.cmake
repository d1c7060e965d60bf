# Build every target hardened the way Debian builds its packages: position-
# independent executables, full RELRO, the strong stack protector, and source
# fortification wherever the optimiser runs (it needs -O1 or more to work).

include(CheckPIESupported)

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$" OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(OUTPUT_VARIABLE kestrova_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot make position-independent executables:\n${kestrova_pie_output}")
endif()

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# A packager who passes a fortification level of their own keeps it, and the
# sanitizers want none: they miss faults inside the checked libc variants.
# The -U quiets the redefinition warning on compilers that predefine a level.
set(kestrova_all_flags "${CMAKE_CXX_FLAGS}")
foreach(config IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND kestrova_all_flags " ${CMAKE_CXX_FLAGS_${config}}")
endforeach()
if(NOT kestrova_all_flags MATCHES "_FORTIFY_SOURCE|-fsanitize=")
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
