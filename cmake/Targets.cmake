# The precompiled header, and the two kinds of target that share it.
set(BREAKWATER_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(bw_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(bw_pch PRIVATE ${BREAKWATER_COMMON_HEADERS})

# bw_library(<name> <folder> [USES <our libraries>] [WRAPS <third-party libraries>])
# Builds every source below the folder, but for its program/, as bw_<name>. What it wraps stays private to it.
function(bw_library name folder)
    cmake_parse_arguments(arg "" "" "USES;WRAPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/program/")
    list(TRANSFORM arg_USES PREPEND bw_)
    add_library(bw_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(bw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(bw_${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    target_precompile_headers(bw_${name} REUSE_FROM bw_pch)
endfunction()

# bw_program(<name> <folder> [USES <our libraries>] [WRAPS <third-party libraries>])
function(bw_program name folder)
    cmake_parse_arguments(arg "" "" "USES;WRAPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(TRANSFORM arg_USES PREPEND bw_)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_WRAPS})
    target_precompile_headers(${name} REUSE_FROM bw_pch)
endfunction()
