# Information pages under "关于" and the window's behaviour as a resident tool.
kestrun_test(information_pages_test ${CMAKE_CURRENT_LIST_DIR}/information_pages_test.cpp)
kestrun_test(window_behaviour_test ${CMAKE_CURRENT_LIST_DIR}/window_behaviour_test.cpp)
