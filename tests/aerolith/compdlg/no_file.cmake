# Fails when FILE exists.
if(EXISTS ${FILE})
  message(FATAL_ERROR "${FILE} was written")
endif()
