# Records are built with designated initialisers that leave fields at their defaults, which is not worth a warning.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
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

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
