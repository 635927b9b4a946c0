# The fuzz harnesses are built with clang, which libFuzzer needs, as a project of their own
# (CMakeLists.txt beside this file); without a clang that links libFuzzer they are skipped. ctest runs
# each for a few seconds over seeds taken from the game folder.
set(fuzz_dir "${CMAKE_CURRENT_LIST_DIR}")
find_program(FUZZ_CLANGXX NAMES clang++)
find_program(FUZZ_CLANG NAMES clang)
set(fuzz_usable OFF)
if(FUZZ_CLANGXX AND FUZZ_CLANG)
  set(probe "${CMAKE_BINARY_DIR}/fuzz_probe")
  file(WRITE "${probe}.cpp"
       "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(COMMAND "${FUZZ_CLANGXX}" -fsanitize=fuzzer,address,undefined "${probe}.cpp" -o "${probe}"
                  RESULT_VARIABLE probe_rc OUTPUT_QUIET ERROR_QUIET)
  if(probe_rc EQUAL 0)
    set(fuzz_usable ON)
  endif()
endif()
if(NOT fuzz_usable)
  message(STATUS "Fuzz harnesses skipped: no clang that links libFuzzer")
  return()
endif()

include(ExternalProject)
set(fuzz_build "${CMAKE_BINARY_DIR}/fuzz")
ExternalProject_Add(fuzz_harnesses
  SOURCE_DIR "${fuzz_dir}"
  BINARY_DIR "${fuzz_build}"
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${FUZZ_CLANGXX} -DCMAKE_C_COMPILER=${FUZZ_CLANG}
             -DGAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD OFF)

# harness | seconds | largest input in bytes | seed files in the game folder
set(fuzz_runs
  "land_file|10|262144|BAZE/ZEM/*.TXT"
  "scenario_file|10|65536|BAZE/SCEN/*.FLS"
  "starting_forces|10|65536|BAZE/TAKT.TXT"
  "ship_names|10|16384|BAZE/IME/*.TXT"
  "saved_game|10|32768|"
  "bmp|10|65536|BMP/*.BMP"
  "jpeg|10|32768|BMP/1/*.JPG BMP/MENI/*.JPG BMP/MENI/*.jpg"
  "png|10|65536|${PROJECT_SOURCE_DIR}/tests/fixtures/platform/*.png"
  "map_source|10|65536|${PROJECT_SOURCE_DIR}/data/maps/*.map"
  "score_table|10|4096|BAZE/*.OBJ"
  "rank_names|10|16384|BAZE/RANK/*.TXT"
  "level_layout|10|16384|BAZE/LEVEL.TXT"
  "nation_text|10|16384|BAZE/TXT/*.TXT"
  "game_folder|10|4096|")
foreach(run ${fuzz_runs})
  string(REPLACE "|" ";" fields "${run}")
  list(GET fields 0 name)
  list(GET fields 1 seconds)
  list(GET fields 2 max_bytes)
  list(GET fields 3 seeds)
  separate_arguments(seeds)
  set(patterns)
  foreach(s ${seeds})
    if(IS_ABSOLUTE "${s}")
      list(APPEND patterns "${s}")
    else()
      list(APPEND patterns "${GAME_DIR}/${s}")
    endif()
  endforeach()
  add_test(NAME fuzz.${name}
    COMMAND bash "${fuzz_dir}/run_fuzz.sh" "${fuzz_build}/${name}_fuzz" ${seconds} ${max_bytes}
            "${CMAKE_BINARY_DIR}/fuzz_runs/${name}" ${patterns})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120)
endforeach()
