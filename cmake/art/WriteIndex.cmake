# Writes INDEX: the size, the nine-slice borders and whether only the title shows it, of each picture of NAME_LIST,
# from its source under ART.
include(${CMAKE_CURRENT_LIST_DIR}/SvgRoot.cmake)

file(READ ${NAME_LIST} names)
string(STRIP "${names}" names)
foreach(name IN LISTS names)
  read_svg_root(${ART}/${name}.svg)
  list(JOIN slice ", " borders)
  list(APPEND entries "  \"${name}\": { \"size\": [${width}, ${height}], \"slice\": [${borders}], \"title\": ${title} }")
endforeach()

list(JOIN entries ",\n" body)
file(WRITE ${INDEX} "{\n${body}\n}\n")
