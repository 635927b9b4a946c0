# The generator is deterministic: a second run writes the very files the build wrote.
if(TARGET artgen)
  add_test(NAME art.generator_is_deterministic
    COMMAND bash -c "rm -rf \"$1\" && \"$2\" \"$1/game\" \"$1/contact\" && diff -r \"$1/game/BMP\" \"$3/BMP\" && diff -r \"$1/game/EFF\" \"$3/EFF\" && rm -rf \"$1\""
            _ "${CMAKE_BINARY_DIR}/art-determinism" "$<TARGET_FILE:artgen>" "${GAME_DIR}")
  set_tests_properties(art.generator_is_deterministic PROPERTIES TIMEOUT 600)
endif()
