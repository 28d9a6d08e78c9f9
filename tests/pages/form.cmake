kestrun_test(form_definition_tests ${CMAKE_CURRENT_LIST_DIR}/form_definition_test.cpp)
kestrun_test(headless_form_tests ${CMAKE_CURRENT_LIST_DIR}/headless_form_test.cpp)
kestrun_test(definition_integrity_test ${CMAKE_CURRENT_LIST_DIR}/definition_integrity_test.cpp)
kestrun_test(event_model_tests ${CMAKE_CURRENT_LIST_DIR}/event_model_test.cpp)
