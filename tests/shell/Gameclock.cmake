# The game clock through the real window on a fixture program folder.
add_executable(clockwindow_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameclock_window_test.cpp)
target_include_directories(clockwindow_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(clockwindow_tests PRIVATE kestrova_shell kestrova_qt_test_main kestrova_warnings)
kestrova_add_gtest(clockwindow_tests)
