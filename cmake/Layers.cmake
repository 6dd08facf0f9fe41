# snugload_layer(NAME FOLDERS folder... [USES layer...] [LINKS library...])
#
# Makes the library snugload_NAME from every source under the folders of src/. A layer's include path holds links to
# its own folders and those of the layers it uses, never src/ itself, so an include that points upwards does not compile.
function(snugload_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LINKS" ${ARGN})
  set(target snugload_${name})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})

  add_library(${target} STATIC)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()

  list(TRANSFORM LAYER_USES PREPEND snugload_)
  target_include_directories(${target} PUBLIC ${include_dir})
  target_link_libraries(${target} PUBLIC snugload_common ${LAYER_USES} PRIVATE ${LAYER_LINKS})
  # Compiling needs only the lower layers' headers, so all layers build side by side.
  set_target_properties(${target} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
