# Renders SVG to STEM.png at its own size, to STEM.2.png at half of it and to STEM.4.png at a quarter.
include(${CMAKE_CURRENT_LIST_DIR}/SvgRoot.cmake)
read_svg_root(${SVG})

function(render divisor png)
  math(EXPR pixels_wide "(${width} + ${divisor} - 1) / ${divisor}")
  math(EXPR pixels_high "(${height} + ${divisor} - 1) / ${divisor}")
  execute_process(COMMAND ${RSVG_CONVERT} --width ${pixels_wide} --height ${pixels_high} --output ${png} ${SVG}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

render(1 ${STEM}.png)
render(2 ${STEM}.2.png)
render(4 ${STEM}.4.png)
