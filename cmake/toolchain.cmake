# Compiler and linker settings that every target shares.

option(VH_CHECKED "Build with the sanitizers and with warnings as errors" OFF)
option(VH_FUZZ "Build with clang's libFuzzer and the sanitizers, for the harnesses of tests/fuzz" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Battles must come out the same on every machine, so no fused multiply-add.
add_compile_options(-fPIC -fno-semantic-interposition -ffp-contract=off -g1
                    -Wall -Wextra -Wno-missing-field-initializers)

if(VH_FUZZ)
  # Every floor is instrumented for coverage; the harnesses alone link libFuzzer's main.
  set(VH_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  set(VH_OPTIMISE_plain -O1)
  set(VH_OPTIMISE_hot -O1)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      ${VH_SANITIZERS})
  add_link_options(${VH_SANITIZERS})
elseif(VH_CHECKED)
  set(VH_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  # Screens compile fastest unoptimised; the inner loops would make the tests crawl.
  set(VH_OPTIMISE_plain -O0)
  set(VH_OPTIMISE_hot -O1 -Wno-maybe-uninitialized)
  add_compile_options(-Werror -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${VH_SANITIZERS})
  add_link_options(${VH_SANITIZERS})
else()
  # g++ 12 reports overlapping copies inside std::string that cannot happen.
  set(VH_OPTIMISE_plain -O2 -Wno-restrict)
  set(VH_OPTIMISE_hot ${VH_OPTIMISE_plain})
endif()

find_program(VH_MOLD mold)
if(VH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that checkouts share one cache.
find_program(VH_CCACHE ccache)
if(VH_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${VH_CCACHE})
endif()
