# The figures of two drawings hostsim wrote (JSON) are the same, byte for byte.
#   A, B (files).
file(READ ${A} a)
file(READ ${B} b)
string(JSON fa GET "${a}" figures)
string(JSON fb GET "${b}" figures)
if(NOT fa STREQUAL fb)
  message(FATAL_ERROR "the figures differ:\n${fa}\n---\n${fb}")
endif()
