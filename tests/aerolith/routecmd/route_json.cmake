# Reading the drawing hostsim writes as JSON (in the variable json), for the checks of CMake
# scripts; CMake's math is integer only, so lengths are whole hundredths.

# A JSON number as a whole number of hundredths, rounded.
function(to_hundredths text out)
  string(REGEX REPLACE "^-?[0-9.]+e-[0-9]+$" "0" text "${text}")
  if(NOT text MATCHES "^(-?)([0-9]*)\\.?([0-9]*)$")
    message(FATAL_ERROR "number ${text} cannot be read")
  endif()
  set(sign ${CMAKE_MATCH_1})
  set(whole ${CMAKE_MATCH_2})
  string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 frac)
  if(whole STREQUAL "")
    set(whole 0)
  endif()
  math(EXPR v "(${whole} * 1000 + 1${frac} - 1000 + 5) / 10")
  if(sign STREQUAL "-")
    math(EXPR v "0 - ${v}")
  endif()
  set(${out} ${v} PARENT_SCOPE)
endfunction()

# Figure i of the drawing: its id, its part code (empty when it has none), its number of ports and
# the index of its last port.
macro(figure_of i)
  string(JSON id GET "${json}" figures ${i} id)
  string(JSON code ERROR_VARIABLE noCode GET "${json}" figures ${i} code)
  string(JSON portCount LENGTH "${json}" figures ${i} ports)
  math(EXPR lastPort "${portCount} - 1")
endmacro()
