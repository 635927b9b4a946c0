# The whole game played through its real window under Xvfb: a death match saved, loaded and left;
# the screenshots of every step stay in build/.../tests/window_shots/.
add_test(NAME whole.game_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/game_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/window_shots")
set_tests_properties(whole.game_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
