# The battle screen in a real window under Xvfb: a click on the first own unit and a right click on a
# cell it can reach move it, and the window's close button ends the program.
add_executable(battle_window "${CMAKE_CURRENT_SOURCE_DIR}/window/battle_window.cpp")
target_link_libraries(battle_window PRIVATE screens)
target_include_directories(battle_window PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(battle_window PRIVATE GAME_DIR="${GAME_DIR}")
add_dependencies(battle_window gamedata_copy)
add_test(NAME screens.window_battle
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window/battle_window_test.sh" $<TARGET_FILE:battle_window>
          "${CMAKE_CURRENT_BINARY_DIR}/battle_window_shots")
set_tests_properties(screens.window_battle PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 RUN_SERIAL TRUE)
