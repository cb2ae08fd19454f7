# Every third-party library. scripts/packages.txt lists the packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Recast REQUIRED)
find_package(Flite REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
# Double precision keeps contacts steady kilometres from the origin.
pkg_check_modules(Bullet64 REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 raqm fontconfig)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)
