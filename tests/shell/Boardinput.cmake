# The board played with mouse events on the scene view of the real window.
add_executable(boardinput_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boardinput_window_test.cpp)
target_include_directories(boardinput_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(boardinput_window_tests PRIVATE kestrova_shell kestrova_qt_test_main kestrova_warnings)
kestrova_add_gtest(boardinput_window_tests)
