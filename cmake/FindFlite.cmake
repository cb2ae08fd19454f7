# Defines Flite::Flite: the speech synthesiser with one English voice.
find_path(Flite_INCLUDE_DIR flite/flite.h)
find_library(Flite_CORE flite)
find_library(Flite_VOICE flite_cmu_us_rms)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Flite REQUIRED_VARS Flite_INCLUDE_DIR Flite_CORE Flite_VOICE)

if(Flite_FOUND AND NOT TARGET Flite::Flite)
    add_library(Flite::Flite INTERFACE IMPORTED)
    target_include_directories(Flite::Flite INTERFACE ${Flite_INCLUDE_DIR})
    target_link_libraries(Flite::Flite INTERFACE ${Flite_VOICE} ${Flite_CORE})
endif()
