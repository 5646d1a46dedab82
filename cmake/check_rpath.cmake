# Checks that PROGRAM finds the libraries beside it also when a sanitizer's
# dlopen interceptor opens them: $ORIGIN as DT_RPATH, and no RUNPATH (which
# would switch DT_RPATH off). See bcr_find_libraries_beside in tests.cmake.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(_out MATCHES "\\(RUNPATH\\)")
  message(FATAL_ERROR "${PROGRAM} has a RUNPATH; a sanitizer's dlopen would not find the library beside it")
endif()
if(NOT _out MATCHES "\\(RPATH\\)[^\n]*\\$ORIGIN")
  message(FATAL_ERROR "${PROGRAM} has no DT_RPATH with $ORIGIN")
endif()
