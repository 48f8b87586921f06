# movarn_fuzz_target(NAME SOURCES ... DEPENDS ... [INCLUDES ...] CORPUS dir)
#
# A fuzz target is a source file defining LLVMFuzzerTestOneInput. In every
# test build it is linked with a small driver that replays each file of its
# corpus folder as one ctest test, so a crash found once stays fixed. With
# MOVARN_FUZZ=ON (build with clang) it is also built as a libFuzzer binary
# named fuzz_NAME.
function(movarn_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPENDS;INCLUDES" ${ARGN})
    if(MOVARN_TESTS)
        add_executable(replay_${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
        target_link_libraries(replay_${name} PRIVATE ${ARG_DEPENDS})
        target_include_directories(replay_${name} PRIVATE ${ARG_INCLUDES})
        movarn_warnings(replay_${name})
        add_test(NAME fuzz_replay_${name} COMMAND replay_${name} ${ARG_CORPUS})
    endif()
    if(MOVARN_FUZZ)
        add_executable(fuzz_${name} ${ARG_SOURCES})
        target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPENDS})
        target_include_directories(fuzz_${name} PRIVATE ${ARG_INCLUDES})
        movarn_warnings(fuzz_${name})
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()
