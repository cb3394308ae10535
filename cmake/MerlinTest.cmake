# One place that registers a test executable with CTest.
#   merlin_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [LABELS l...] [GUI])
# GUI tests run on the offscreen platform so that no display is needed, and LeakSanitizer
# ignores the font library's process-long caches there (cmake/lsan-gui.supp).
include(GoogleTest)

function(merlin_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    merlin_warnings(${T_NAME})
    set(env "")
    set(envmod "")
    if(T_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
        set(envmod "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-gui.supp")
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${env}" ENVIRONMENT_MODIFICATION "${envmod}"
                   TIMEOUT 120)
endfunction()
