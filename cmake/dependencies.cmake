# Third-party libraries, all from Debian (tools/packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(UTIL_DEPS REQUIRED jsoncpp fmt nettle zlib)
pkg_check_modules(PLATFORM_DEPS REQUIRED jansson)
pkg_check_modules(ENGINE_DEPS REQUIRED
                  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libcurl tinyxml2 libzstd)

find_path(VH_JNI_DIR jni.h REQUIRED
          PATHS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include)

# One include path for all, so that one precompiled header serves all.
include_directories(${PROJECT_SOURCE_DIR}/src)
include_directories(SYSTEM ${UTIL_DEPS_INCLUDE_DIRS} ${ENGINE_DEPS_INCLUDE_DIRS}
                    ${VH_JNI_DIR} ${VH_JNI_DIR}/linux)

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/find-python
                OUTPUT_VARIABLE VH_PYTHON OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
