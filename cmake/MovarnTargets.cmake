# Helpers that give every target of ours the same warnings and include root.

set(MOVARN_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

function(movarn_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(MOVARN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 reports impossible overlaps inside libstdc++'s string
    # concatenation at -O3 (GCC bug 105329); the warning is noise there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# movarn_module(NAME SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# One static library for one module folder; public headers are reached by
# their path below src/ ("core/HierarchyStream.h").
function(movarn_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${MOVARN_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
    movarn_warnings(${name})
endfunction()

# movarn_test(NAME [APPLICATION_MAIN | GUI_MAIN] SOURCES ... DEPENDS ...)
# One GoogleTest executable; ctest finds its tests one by one. With
# APPLICATION_MAIN its main makes the fw::Application first, for tests of
# the event loop, threads and timers; with GUI_MAIN it makes the windowed
# fw::DesktopApplication on a fake desktop, for tests of windows.
function(movarn_test name)
    cmake_parse_arguments(ARG "APPLICATION_MAIN;GUI_MAIN" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_APPLICATION_MAIN)
        set(main_library movarn_test_application_main)
    elseif(ARG_GUI_MAIN)
        set(main_library movarn_test_gui_main)
    else()
        set(main_library GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} movarn_test_support ${main_library} GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    movarn_warnings(${name})
    # Tests see the same locale everywhere: date and number texts do not
    # depend on the language of the machine that runs them.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8")
endfunction()
