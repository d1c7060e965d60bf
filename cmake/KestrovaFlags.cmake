# Warnings for every target of the project, and the floating-point rules for
# every target that computes an index.

# Headers of imported targets (Qt, GoogleTest) come in as system headers, so
# these hold the project's own code only. CI adds -Werror.
add_compile_options(
  -Wall -Wextra -Wpedantic
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wmissing-declarations)
option(KESTROVA_WERROR "Turn every warning into an error" OFF)
if(KESTROVA_WERROR)
  add_compile_options(-Werror)
endif()

# The index must come out the same to the last bit whatever optimisation flags
# a packager adds: no fused multiply-add, no x87 excess precision, no fast-math.
# The engine carries these as usage requirements (engine/CMakeLists.txt), so
# every target that links it computes under the same rules, and
# kestrova/strict_fp.hpp stops the build of one that does not.
set(KESTROVA_STRICT_FP_OPTIONS -ffp-contract=off -fno-fast-math)
# Emscripten calls its target x86, but WebAssembly has no x87 to avoid.
if(NOT EMSCRIPTEN AND (CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$" OR
   (CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 4)))
  list(APPEND KESTROVA_STRICT_FP_OPTIONS -msse2 -mfpmath=sse)
endif()
# -ffast-math on a link line adds a start-up file that flushes subnormal
# numbers to zero for the whole program; a later -fno-fast-math leaves it out.
set(KESTROVA_STRICT_FP_LINK_OPTIONS -fno-fast-math)
