# The board under the mouse on the default 9x9 geometry through a fake window.
add_executable(boardinput_tests ${CMAKE_CURRENT_LIST_DIR}/boardinput_test.cpp)
target_link_libraries(boardinput_tests PRIVATE kestrova_game kestrova_warnings GTest::gtest GTest::gtest_main)
kestrova_add_gtest(boardinput_tests)
