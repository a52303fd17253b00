find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest CONFIG REQUIRED)

# What every layer may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

# Gives a set of pkg-config modules one target name.
function(import_modules name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    add_library(${name} ALIAS PkgConfig::${name})
endfunction()

import_modules(Bullet bullet)
import_modules(spdlog spdlog)
import_modules(Platform sdl2 SDL2_image glesv2 openal)

# Recast ships no pkg-config file.
add_library(Recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(library Recast Detour DetourCrowd)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${library}_LIBRARY})
endforeach()
