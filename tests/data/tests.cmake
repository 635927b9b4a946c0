# The map compiler on small sources: one that compiles to the land file checked in beside it, and
# broken ones that it refuses with the line and what it expected, leaving no land file behind.
add_test(NAME mapc.compiles_and_refuses_sources
  COMMAND ${CMAKE_COMMAND} -DMAPC=$<TARGET_FILE:mapc> -DDIR=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/data/mapc
          -DOUT=${CMAKE_CURRENT_BINARY_DIR}/mapc_test -P ${CMAKE_CURRENT_SOURCE_DIR}/data/mapc_test.cmake)

# The data tests read the generated files of the game folder (scenario file, land files), so they are
# built after them.
# (gamefolder is defined after the tests; the dependency is resolved when the build is generated.)
if(TARGET test_data)
  add_dependencies(test_data gamefolder)
endif()

# The coastline tool's rasteriser on made-up land (its tests need neither the network nor its packages).
find_program(NODE_PROGRAM node)
if(NODE_PROGRAM)
  add_test(NAME coastlines.rasterises_land COMMAND ${NODE_PROGRAM} --test ${PROJECT_SOURCE_DIR}/tools/coastlines/)
endif()
