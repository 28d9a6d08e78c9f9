# Every target of the project compiles warning-free; third-party headers come in as SYSTEM.
function(kestrun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
