# The generator is deterministic: a second run writes the very files the build wrote (other tools may
# add files of their own to the game folder; only the generator's are compared).
if(TARGET artgen)
  add_test(NAME art.generator_is_deterministic
    COMMAND bash -c "set -e; rm -rf \"$1\"; \"$2\" \"$1/game\" \"$1/contact\"; cd \"$1/game\"; n=0; while IFS= read -r f; do cmp \"$f\" \"$3/$f\"; n=$((n+1)); done < <(find BMP EFF -type f); test $n -gt 100; rm -rf \"$1\""
            _ "${CMAKE_BINARY_DIR}/art-determinism" "$<TARGET_FILE:artgen>" "${GAME_DIR}")
  set_tests_properties(art.generator_is_deterministic PROPERTIES TIMEOUT 600)
endif()

# The art tests that look at how a picture is laid out call the generator's drawing code itself.
if(TARGET artgen_lib)
  target_link_libraries(test_screens PRIVATE artgen_lib)
endif()
