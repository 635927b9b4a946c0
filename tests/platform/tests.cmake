# The window test: the gallery tool in a real window under Xvfb, clicked with xdotool.
add_test(NAME platform.window_gallery
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/platform/window_test.sh" $<TARGET_FILE:gallery>
          "${CMAKE_CURRENT_BINARY_DIR}/gallery_shots")
# It runs alone, so the heavy headless battles never starve the window of the processor.
set_tests_properties(platform.window_gallery PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 RUN_SERIAL TRUE)
