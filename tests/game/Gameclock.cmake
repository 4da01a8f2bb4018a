# The game clock, pause and the end of a game through a window with a simulated clock thread.
add_executable(gameclock_tests ${CMAKE_CURRENT_LIST_DIR}/gameclock_test.cpp)
target_link_libraries(gameclock_tests PRIVATE kestrova_game kestrova_warnings GTest::gtest GTest::gtest_main)
kestrova_add_gtest(gameclock_tests)
