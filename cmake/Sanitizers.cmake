# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build; any report aborts the test.
add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
# Line tables only: a report still names file and line, and the tree builds and links faster.
add_compile_options(-g1)
add_link_options(-fsanitize=address,undefined)
