# Checks that the shipped library holds none of the test control's code (the
# namespace bcr::testing: its commands and scenarios) while the test build of
# it does. Both symbol tables are read, so a library whose symbols were
# stripped cannot pass unseen.
function(bcr_test_code_symbols library out)
  execute_process(COMMAND nm -C ${library} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _rc ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${library}")
  endif()
  string(REGEX MATCHALL "bcr::testing::[A-Za-z_]+" _found "${_symbols}")
  list(REMOVE_DUPLICATES _found)
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()

bcr_test_code_symbols(${TEST_LIBRARY} _in_test_build)
if(NOT _in_test_build)
  message(FATAL_ERROR "the test build ${TEST_LIBRARY} shows no test code: its symbols cannot be read")
endif()
bcr_test_code_symbols(${LIBRARY} _shipped)
if(_shipped)
  message(FATAL_ERROR "bcr_1_0.so holds test code: ${_shipped}")
endif()
list(LENGTH _in_test_build _count)
message(STATUS "bcr_1_0.so holds none of the ${_count} test-code functions of its test build")
