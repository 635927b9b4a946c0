# The program's own window test: the real program under Xvfb, clicked with xdotool from the start
# screen to the difficulty screen and out through EXIT GAME.
add_test(NAME game.program_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/game/program_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/program_window_shots")
set_tests_properties(game.program_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 RUN_SERIAL TRUE)
