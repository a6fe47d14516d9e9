# ktr640_add_gtest(<name> SOURCES <files...> LIBS <targets...> [GUI] [PROPERTIES <ctest properties...>])
# One GoogleTest executable; its cases are registered with ctest one by one.
# GUI tests get a QApplication (tests/app/support/gui_main.cpp) and run on Qt's offscreen platform.
function(ktr640_add_gtest name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    find_package(GTest REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set(properties TIMEOUT 300 ${ARG_PROPERTIES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE ktr640-gui-test-main GTest::gtest)
        list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    include(GoogleTest)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        PROPERTIES ${properties})
endfunction()
