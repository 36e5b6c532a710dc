# The installed libraries; scripts/packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET GLOBAL
    sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2
    sqlite3 libcurl cpp-httplib openssl tinyxml zlib libpng libjpeg spdlog tomlplusplus)
# Only the engine speaks to ALSA, which SDL opens the audio device through: it hears ALSA's messages.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET GLOBAL alsa)
# The engine decodes sounds itself, so that the decoder's complaints never reach standard error.
pkg_check_modules(Mpg123 REQUIRED IMPORTED_TARGET GLOBAL libmpg123)

# What every source of the game, its tools and its tests is compiled and linked with.
add_library(glimmix_settings INTERFACE)
target_include_directories(glimmix_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(glimmix_settings INTERFACE
    TIXML_USE_STL RAPIDJSON_HAS_STDSTRING=1 GLIMMIX_VERSION="${PROJECT_VERSION}")
target_link_libraries(glimmix_settings INTERFACE PkgConfig::Libraries fmt::fmt Threads::Threads)
