# Sets width, height, slice (left, bottom, right, top) and title (true for a picture that only the title shows) from
# the root element of an SVG file.
function(read_svg_root svg)
  file(READ ${svg} head LIMIT 2048)
  string(REGEX MATCH "<svg[^>]*>" root "${head}")

  foreach(side IN ITEMS width height)
    if(NOT root MATCHES "[ \n]${side}=\"([1-9][0-9]*)\"")
      message(FATAL_ERROR "${svg}: the root element needs a ${side} in whole units")
    endif()
    set(${side} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endforeach()

  if(root MATCHES "data-slice=\"([0-9]+)\"")
    set(slice ${CMAKE_MATCH_1} ${CMAKE_MATCH_1} ${CMAKE_MATCH_1} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(root MATCHES "data-slice=\"([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)\"")
    set(slice ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} PARENT_SCOPE)
  elseif(root MATCHES "data-slice")
    message(FATAL_ERROR "${svg}: data-slice needs one whole number, or four")
  else()
    set(slice 0 0 0 0 PARENT_SCOPE)
  endif()

  if(root MATCHES "data-title=\"true\"")
    set(title true PARENT_SCOPE)
  else()
    set(title false PARENT_SCOPE)
  endif()
endfunction()
