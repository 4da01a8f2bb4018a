add_executable(game_tests
  ${CMAKE_CURRENT_LIST_DIR}/gamestate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newgame_test.cpp)
target_link_libraries(game_tests PRIVATE kestrova_game kestrova_warnings GTest::gtest GTest::gtest_main)
kestrova_add_gtest(game_tests)
