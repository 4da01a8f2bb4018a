# The play aids on a small board through a fake window.
add_executable(playaids_tests ${CMAKE_CURRENT_LIST_DIR}/playaids_test.cpp)
target_link_libraries(playaids_tests PRIVATE kestrova_game kestrova_warnings GTest::gtest GTest::gtest_main)
kestrova_add_gtest(playaids_tests)
