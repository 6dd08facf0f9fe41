find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(ZLIB REQUIRED)

# The libraries that every layer may use, and their precompiled header.
add_library(snugload_common INTERFACE)
target_include_directories(snugload_common INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(snugload_common INTERFACE Boost::headers fmt::fmt glm::glm tsl::ordered_map)
