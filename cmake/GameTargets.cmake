# Helpers shared by the folder CMakeLists files.

# game_library(name [DEPS ...]): a static library of every .cpp in the current folder
# (and its subfolders), with src/ on the include path.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet\n")
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# game_data_outputs(files...): files a tool writes into the game folder at build time.
# A target in the calling directory builds them: the outputs of a custom command can only be
# depended on by a target of the directory that defines the command.
function(game_data_outputs)
  get_property(count GLOBAL PROPERTY GAME_DATA_TARGET_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY GAME_DATA_TARGET_COUNT ${count})
  add_custom_target(gamedata_outputs_${count} DEPENDS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GAME_DATA_OUTPUTS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS gamedata_outputs_${count})
endfunction()

# The `gamefolder` target: copies data/ into the game folder and depends on every
# generated data file registered through game_data_outputs().
function(game_folder_target)
  get_property(outputs GLOBAL PROPERTY GAME_DATA_OUTPUTS)
  add_custom_target(gamedata_copy
    COMMAND ${CMAKE_COMMAND} -E make_directory "${GAME_DIR}/BAZE/SCEN" "${GAME_DIR}/BAZE/ZEM"
            "${GAME_DIR}/BMP" "${GAME_DIR}/EFF" "${GAME_DIR}/SAVE" "${GAME_DIR}/help" "${GAME_DIR}/BIN/AUT"
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/data -DDST=${GAME_DIR}
            -P "${PROJECT_SOURCE_DIR}/cmake/CopyGameData.cmake"
    COMMENT "Assembling the game folder")
  get_property(targets GLOBAL PROPERTY GAME_DATA_TARGETS)
  add_custom_target(gamefolder ALL)
  add_dependencies(gamefolder gamedata_copy ${targets})
  if(TARGET navalwar)
    add_dependencies(gamefolder navalwar)
  endif()
endfunction()
