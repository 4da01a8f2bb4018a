# The play aids run from their menu items and tool buttons in the real window.
add_executable(playaids_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playaids_window_test.cpp)
target_include_directories(playaids_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(playaids_window_tests PRIVATE kestrova_shell kestrova_qt_test_main kestrova_warnings)
kestrova_add_gtest(playaids_window_tests)
