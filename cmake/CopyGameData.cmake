# Copies the hand-written data folders into the game folder (those that exist).
foreach(folder BAZE BMP EFF SAVE help BIN)
  if(IS_DIRECTORY "${SRC}/${folder}")
    file(COPY "${SRC}/${folder}" DESTINATION "${DST}")
  endif()
endforeach()
