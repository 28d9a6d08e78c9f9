# Plate, bar and tube, weighing difference and amount pages.
kestrun_test(plate_pages_test ${CMAKE_CURRENT_LIST_DIR}/plate_pages_test.cpp)
kestrun_test(bar_tube_pages_test ${CMAKE_CURRENT_LIST_DIR}/bar_tube_pages_test.cpp)
kestrun_test(tool_pages_test ${CMAKE_CURRENT_LIST_DIR}/tool_pages_test.cpp)
kestrun_test(quote_page_test ${CMAKE_CURRENT_LIST_DIR}/quote_page_test.cpp)
kestrun_test(material_choice_test ${CMAKE_CURRENT_LIST_DIR}/material_choice_test.cpp)
kestrun_test(settings_book_test ${CMAKE_CURRENT_LIST_DIR}/settings_book_test.cpp)
kestrun_test(quote_pricing_test ${CMAKE_CURRENT_LIST_DIR}/quote_pricing_test.cpp)
