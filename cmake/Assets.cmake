# Imports assets/ into data/ beside the programs. Each file has its own rule, so only what changed is imported again.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SNUGLOAD_FONT Dosis-ExtraBold.otf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis dosis OTF)

set(SNUGLOAD_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(SNUGLOAD_DATA ${PROJECT_BINARY_DIR}/data)

# import_asset(FROM source... TO output... COMMAND command...), with the outputs given from data/.
function(import_asset)
  cmake_parse_arguments(ASSET "" "" "FROM;TO;COMMAND" ${ARGN})
  list(GET ASSET_TO 0 name)
  list(TRANSFORM ASSET_TO PREPEND ${SNUGLOAD_DATA}/)
  add_custom_command(OUTPUT ${ASSET_TO} COMMAND ${ASSET_COMMAND} DEPENDS ${ASSET_FROM}
    COMMENT "Importing ${name}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY SNUGLOAD_IMPORTED ${ASSET_TO})
endfunction()

function(copy_asset source name)
  import_asset(FROM ${source} TO ${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SNUGLOAD_DATA}/${name})
endfunction()

# The files of one kind below a folder, without their extension.
function(list_assets result folder extension)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.${extension})
  list(TRANSFORM files REPLACE "\\.${extension}$" "")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(import_json)
  list_assets(names ${SNUGLOAD_ASSETS} json)
  foreach(name IN LISTS names)
    copy_asset(${SNUGLOAD_ASSETS}/${name}.json ${name}.json)
  endforeach()
endfunction()

function(import_sounds)
  set(script ${PROJECT_SOURCE_DIR}/scripts/import-sound)
  list_assets(names ${SNUGLOAD_ASSETS}/sounds sox)
  foreach(name IN LISTS names)
    set(recipe ${SNUGLOAD_ASSETS}/sounds/${name}.sox)
    import_asset(FROM ${recipe} ${script} TO sounds/${name}.wav
      COMMAND ${script} ${recipe} ${SNUGLOAD_DATA}/sounds/${name}.wav)
  endforeach()
endfunction()

function(import_pictures)
  set(scripts ${PROJECT_SOURCE_DIR}/cmake/art)
  list_assets(names ${SNUGLOAD_ASSETS}/art svg)
  foreach(name IN LISTS names)
    set(svg ${SNUGLOAD_ASSETS}/art/${name}.svg)
    list(APPEND all_svgs ${svg})
    import_asset(FROM ${svg} ${scripts}/RenderPicture.cmake TO art/${name}.png art/${name}.2.png art/${name}.4.png
      COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${svg} -DSTEM=${SNUGLOAD_DATA}/art/${name}
              -P ${scripts}/RenderPicture.cmake)
  endforeach()

  # The list changes when a picture is removed, which no picture's own date would show.
  set(name_list ${PROJECT_BINARY_DIR}/pictures.txt)
  file(CONFIGURE OUTPUT ${name_list} CONTENT "${names}")
  import_asset(FROM ${all_svgs} ${name_list} ${scripts}/WriteIndex.cmake TO art/index.json
    COMMAND ${CMAKE_COMMAND} -DART=${SNUGLOAD_ASSETS}/art -DNAME_LIST=${name_list}
            -DINDEX=${SNUGLOAD_DATA}/art/index.json -P ${scripts}/WriteIndex.cmake)
endfunction()

import_json()
import_sounds()
import_pictures()
copy_asset(${SNUGLOAD_FONT} font.otf)

get_property(imported GLOBAL PROPERTY SNUGLOAD_IMPORTED)
add_custom_target(snugload_data ALL DEPENDS ${imported})

# A level that was deleted from assets/ must not live on in the game.
file(GLOB_RECURSE leftovers ${SNUGLOAD_DATA}/*)
list(REMOVE_ITEM leftovers ${imported})
if(leftovers)
  file(REMOVE ${leftovers})
endif()
