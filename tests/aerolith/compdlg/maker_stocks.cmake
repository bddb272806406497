# The maker libraries of the maker-library import: in the data folder "AMS01900.MDB", a copy of
# the example parts library (kind 12 by its name, group "01"); in the library folder two empty
# stocks of that kind, "Ams01001" of group "01" and "Ams02001" of group "02", of the library's
# classification master (copies of the stock "Aus00003").
#   LIBRARY (the example library without extension), DIR (the session's data folder).
foreach(_ext MDB NCP)
  file(COPY_FILE ${LIBRARY}.${_ext} ${DIR}/AMS01900.${_ext})
  file(COPY_FILE ${DIR}/SUBSET/Aus00003.${_ext} ${DIR}/SUBSET/Ams01001.${_ext})
  file(COPY_FILE ${DIR}/SUBSET/Aus00003.${_ext} ${DIR}/SUBSET/Ams02001.${_ext})
endforeach()
