# The generated season, shared by the recovery test and the benchmark.
include_guard(GLOBAL)
add_library(kestrova_season STATIC
  ${CMAKE_CURRENT_LIST_DIR}/season_generator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/season_score.cpp)
target_include_directories(kestrova_season PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestrova_season PUBLIC Kestrova::engine)
target_compile_features(kestrova_season PUBLIC cxx_std_20)
