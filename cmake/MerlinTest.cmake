# SPDX-License-Identifier: GPL-3.0-or-later
# One place that registers a test executable with CTest.
#   merlin_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [LABELS l...] [GUI])
# GUI tests run on the offscreen platform so that no display is needed, and LeakSanitizer
# ignores the font library's process-long caches there (cmake/lsan-gui.supp).
# Every test runs in a home of its own, never the real one: the test programs' main makes a
# new temporary HOME and XDG folders per process (tests/support/OwnHome.h), and a test that runs
# a script or another program goes through MERLIN_OWN_HOME, which does the same:
#   add_test(NAME name COMMAND ${MERLIN_OWN_HOME} script.sh ...)
include(GoogleTest)

set(MERLIN_OWN_HOME ${PROJECT_SOURCE_DIR}/tests/support/own-home.sh)

if(WIN32)
    # A profile of the tests' own: APPDATA, LOCALAPPDATA and the temporary folder.
    add_library(merlin_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/win32/TestMain.cpp)
else()
    add_library(merlin_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/OwnHome.h
                                        ${PROJECT_SOURCE_DIR}/tests/support/ScopedEnv.h)
endif()
target_include_directories(merlin_test_main PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(merlin_test_main PUBLIC GTest::gtest)
merlin_warnings(merlin_test_main)

function(merlin_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} merlin_test_main GTest::gtest GTest::gmock)
    merlin_warnings(${T_NAME})
    if(WIN32)
        # One Wine process per test program (CMAKE_CROSSCOMPILING_EMULATOR runs it), not one per
        # test: a Wine start costs more than most tests.
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300)
        return()
    endif()
    set(env "")
    set(envmod "")
    if(T_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
        set(envmod "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-gui.supp")
    endif()
    # A list would split into separate property arguments on its way through the discovery, so
    # only the first label goes there; a file read after the discovered tests adds all of them.
    set(first_label "")
    if(T_LABELS)
        list(GET T_LABELS 0 first_label)
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${first_label}" ENVIRONMENT "${env}" ENVIRONMENT_MODIFICATION "${envmod}"
                   TIMEOUT 120)
    list(LENGTH T_LABELS label_count)
    if(label_count GREATER 1)
        set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
        file(WRITE ${labels_file}
             "if(${T_NAME}_TESTS)\n"
             "    set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES LABELS \"${T_LABELS}\")\n"
             "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
    endif()
endfunction()
