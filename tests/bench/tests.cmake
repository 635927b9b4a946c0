# The player's figures, measured on the release program in its real window under Xvfb by an X client
# that clicks through XTest and reads the screen through XShm. Built like the other benchmarks and run
# by hand (or `cmake --build build/release --target window_figures`), never by ctest.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WINDOW_PROBE QUIET IMPORTED_TARGET x11 xext xtst)
if(WINDOW_PROBE_FOUND)
  add_executable(bench_window_probe "${CMAKE_CURRENT_SOURCE_DIR}/bench/window/window_probe.cpp")
  target_link_libraries(bench_window_probe PRIVATE PkgConfig::WINDOW_PROBE)
  add_custom_target(window_figures
    COMMAND bench_window_probe $<TARGET_FILE:navalwar> "${GAME_DIR}" 5
    DEPENDS bench_window_probe gamefolder
    USES_TERMINAL)
endif()
