# The game clock thread; QtCore only for handing display calls to the window thread.
find_package(Threads REQUIRED)
add_library(kestrova_clock STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Timerthread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Timerthread.h)
target_include_directories(kestrova_clock PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrova_clock PUBLIC Threads::Threads PRIVATE Qt6::Core kestrova_warnings)
