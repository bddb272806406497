# Fails unless the figures of two drawings hostsim wrote (JSON) are the same.
#   BEFORE, AFTER (files).
file(READ ${BEFORE} before)
file(READ ${AFTER} after)
string(JSON a GET "${before}" figures)
string(JSON b GET "${after}" figures)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the figures of ${AFTER} differ from those of ${BEFORE}")
endif()
string(JSON a GET "${before}" drawing)
string(JSON b GET "${after}" drawing)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the drawing of ${AFTER} differs from that of ${BEFORE}")
endif()
