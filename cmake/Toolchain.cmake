# Records are built with designated initialisers that leave fields at their defaults, which is not worth a warning.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# On 64-bit Arm g++ notes each parameter whose passing changed in GCC 10.1. Every object of the game is built by one
# compiler, so the notes would only bury real warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  add_compile_options(-Wno-psabi)
endif()
if(SNUGLOAD_WERROR)
  add_compile_options(-Werror)
endif()

if(SNUGLOAD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS SNUGLOAD_SANITIZE)
  add_link_options(-fsanitize=address,undefined)
endif()

# The settings let precompiled headers be cached, and let two checkouts share their results.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Only where the compiler can drive it: a cross compiler may not find mold for its target.
find_program(MOLD mold)
if(MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold SNUGLOAD_LINKS_WITH_MOLD)
  if(SNUGLOAD_LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
