# bcr_set_warnings(target): the project's warning set, errors in a CI build.
function(bcr_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wswitch)
  if(BCR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
