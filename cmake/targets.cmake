# How a folder becomes a target. Sources are globbed: adding a file needs no edit here.

set(VH_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${VH_EMPTY_SOURCE} CONTENT "")

set(VH_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <json/json.h>)

# A precompiled header only fits code of its own optimisation level, hence one for each kind.
function(vh_add_compile_kind kind level)
  add_library(pch_${kind} OBJECT EXCLUDE_FROM_ALL ${VH_EMPTY_SOURCE})
  target_compile_options(pch_${kind} PRIVATE ${VH_OPTIMISE_${level}})
  target_precompile_headers(pch_${kind} PRIVATE ${VH_COMMON_HEADERS} ${ARGN})
endfunction()

vh_add_compile_kind(plain plain)
vh_add_compile_kind(hot hot)
vh_add_compile_kind(test plain <gtest/gtest.h> <gmock/gmock.h>)

function(vh_compile_as target kind)
  get_target_property(options pch_${kind} COMPILE_OPTIONS)
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}" DEFINE_SYMBOL "")
  target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

function(vh_glob_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The names of the folders directly under `folder` that hold sources.
function(vh_source_folders result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
  list(FILTER sources INCLUDE REGEX "/")
  list(TRANSFORM sources REPLACE "/.*" "")
  list(REMOVE_DUPLICATES sources)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The current folder as one floor of the library. HOT floors stay optimised under the sanitizers.
function(vh_add_floor name)
  cmake_parse_arguments(FLOOR "HOT" "" "LIBRARIES" ${ARGN})
  vh_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} OBJECT ${VH_EMPTY_SOURCE} ${sources})
  target_link_libraries(${name} PUBLIC ${FLOOR_LIBRARIES})
  if(FLOOR_HOT)
    vh_compile_as(${name} hot)
  else()
    vh_compile_as(${name} plain)
  endif()
endfunction()
