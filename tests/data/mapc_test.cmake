# Run by ctest: cmake -DMAPC=... -DDIR=fixtures -DOUT=scratch -P mapc_test.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

execute_process(COMMAND "${MAPC}" "${DIR}/island.map" "${OUT}/island.txt" --png "${OUT}/island.png"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "island.map did not compile: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/island.txt" "${DIR}/island_OST.TXT" RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "island.map compiled to a land file other than island_OST.TXT")
endif()
if(NOT EXISTS "${OUT}/island.png")
  message(FATAL_ERROR "no review picture was written")
endif()

# A source written with CRLF line ends compiles to the same land file.
file(READ "${DIR}/island.map" island)
string(REPLACE "\n" "\r\n" island_crlf "${island}")
file(WRITE "${OUT}/island_crlf.map" "${island_crlf}")
execute_process(COMMAND "${MAPC}" "${OUT}/island_crlf.map" "${OUT}/island_crlf.txt"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "island.map with CRLF line ends did not compile: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/island_crlf.txt" "${DIR}/island_OST.TXT"
                RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "island.map with CRLF line ends compiled to another land file")
endif()

# The review picture with the game's tiles needs their sheets: without them mapc names the sheet.
execute_process(COMMAND "${MAPC}" "${DIR}/island.map" "${OUT}/island.txt" --png "${OUT}/tiled.png" --tiles "${OUT}/nowhere"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
string(FIND "${err}" "MR_POZ.BMP" at)
if(rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "a review picture without the tile sheets: expected an error naming MR_POZ.BMP, got '${err}'")
endif()

# source | what the message must say
set(cases
  "port_on_land|port_on_land.map:4: port 1 at 9,9 lies on land"
  "short_row|short_row.map:13: a picture row has 17 cells, expected 18"
  "unknown_line|unknown_line.map:5: unknown line 'harbour'"
  "zone_gap|zone_gap.map:11: the zones are numbered 1, 2, 3 ... without gaps; 6 is missing"
  "no_end|no_end.map:31: expected 'end' after the 18 picture rows"
  "bad_number|bad_number.map:3: expected the map height, found 'x'"
  "picture_missing|nowhere.map: cannot open the map source"
  "self_picture|self_picture.map:12: the sources take their pictures from each other in a circle: self_picture.map -> self_picture.map"
  "circle_a|circle_b.map:12: the sources take their pictures from each other in a circle: circle_a.map -> circle_b.map -> circle_a.map"
  "second_size|second_size.map:32: a second size line, but the map's size is given once, before its picture"
  "bad_bounds|bad_bounds.map:4: the south latitude lies north of the north one"
  "bad_degrees|bad_degrees.map:4: the west longitude 190 is outside the globe"
  "edit_disagrees|edit_disagrees.map:6: the picture shows land at 10,9, which this line changes"
  "edit_outside|edit_outside.map:5: the changed cells reach past the map")
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 want)
  execute_process(COMMAND "${MAPC}" "${DIR}/${name}.map" "${OUT}/${name}.txt" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}.map compiled, but it is broken")
  endif()
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}.map: expected the message '${want}', got '${err}'")
  endif()
  if(EXISTS "${OUT}/${name}.txt" OR EXISTS "${OUT}/${name}.txt.part")
    message(FATAL_ERROR "${name}.map left a land file behind")
  endif()
endforeach()
