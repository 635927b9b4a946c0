# The whole game played through its real window under Xvfb: a death match with a purchase, saved,
# played for a few turns, left through HQ and EXIT GAME, then loaded again;
# the screenshots of every step stay in build/.../tests/window_shots/.
add_test(NAME whole.game_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/game_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/window_shots")
set_tests_properties(whole.game_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
# A mission won through the window, the name typed into the end screen and found in the hall of fame.
add_test(NAME whole.mission_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/mission_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/mission_shots")
set_tests_properties(whole.mission_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 RUN_SERIAL TRUE)
# Fire mode and a shot through the window, from a saved game with a contact coming into range.
add_test(NAME whole.fire_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/fire_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/fire_shots")
set_tests_properties(whole.fire_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
# A campaign's first stage through the window: its start, and its last turn from a saved game on to
# the next stage's briefing.
add_test(NAME whole.campaign_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/campaign_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/campaign_shots")
set_tests_properties(whole.campaign_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
# Without a display the program says so and ends with an error status within seconds, also when SDL
# would fall back on a driver that shows nothing.
add_test(NAME whole.no_display_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/no_display_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/no_display_shots")
set_tests_properties(whole.no_display_window PROPERTIES TIMEOUT 120)
# The window's X server gone under the running game: it ends by itself within seconds with an error
# status and its message, at the start screen and at the main menu.
add_test(NAME whole.lost_display_window
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/whole/lost_display_window_test.sh" $<TARGET_FILE:navalwar> "${GAME_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/lost_display_shots")
set_tests_properties(whole.lost_display_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 RUN_SERIAL TRUE)
