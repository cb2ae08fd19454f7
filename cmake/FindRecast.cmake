# Defines Recast::Recast: the mesh baker, the path finder and the crowd.
find_path(Recast_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(Recast_BAKER Recast)
find_library(Recast_PATHS Detour)
find_library(Recast_CROWD DetourCrowd)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS Recast_INCLUDE_DIR Recast_BAKER Recast_PATHS Recast_CROWD)

if(Recast_FOUND AND NOT TARGET Recast::Recast)
    add_library(Recast::Recast INTERFACE IMPORTED)
    target_include_directories(Recast::Recast INTERFACE ${Recast_INCLUDE_DIR})
    target_link_libraries(Recast::Recast INTERFACE ${Recast_BAKER} ${Recast_CROWD} ${Recast_PATHS})
endif()
