# Section pages, the H-beam calculation page and tab navigation.
kestrun_test(section_pages_test ${CMAKE_CURRENT_LIST_DIR}/section_pages_test.cpp)
kestrun_test(hbeam_test ${CMAKE_CURRENT_LIST_DIR}/hbeam_test.cpp)
kestrun_test(tab_navigation_test ${CMAKE_CURRENT_LIST_DIR}/tab_navigation_test.cpp)
kestrun_test(section_search_page_test ${CMAKE_CURRENT_LIST_DIR}/section_search_page_test.cpp)
