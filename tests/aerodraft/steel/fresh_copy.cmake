# A fresh copy of a data folder: whatever an earlier run left in the copy goes first.
file(REMOVE_RECURSE ${DST})
file(COPY ${SRC}/ DESTINATION ${DST})
