# One place that registers a test executable with CTest.
#   merlin_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [LABELS l...] [GUI])
# GUI tests run on the offscreen platform so that no display is needed.
include(GoogleTest)

function(merlin_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    merlin_warnings(${T_NAME})
    set(env "")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()
