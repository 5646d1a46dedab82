# bcr_find_libraries_beside(target): the program finds the game library that
# sits beside it when it opens the library by its bare name, also under a
# sanitizer. Its $ORIGIN goes in as DT_RPATH, not RUNPATH: a sanitizer's dlopen
# interceptor makes the sanitizer's runtime the caller, and the loader then
# searches the program's DT_RPATH but never its RUNPATH.
function(bcr_find_libraries_beside target)
  target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
endfunction()

# bcr_test_code(target): the target's own files are compiled without
# optimisation, whatever the build type: a test program's code is calls and
# checks that run once, and optimising it took half the time of building the
# tests. The code under test (the client, the library's core, the test build
# of the library) keeps the build type's optimisation, and so do the
# benchmarks.
function(bcr_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# bcr_add_test_suites(PREFIX p DIR d PRECOMPILE kind LIBS ...): every
# subfolder of `d` but `support` and `fixtures` becomes one GoogleTest program
# `<p>_<folder>_tests` in the test folder, built from the folder's sources
# (with the precompiled headers of `kind`, see pch.cmake) and linked with LIBS.
function(bcr_add_test_suites)
  cmake_parse_arguments(ARG "" "PREFIX;DIR;PRECOMPILE" "LIBS" ${ARGN})
  file(GLOB _entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${ARG_DIR}/*)
  foreach(_entry IN LISTS _entries)
    if(NOT IS_DIRECTORY ${_entry})
      continue()
    endif()
    get_filename_component(_name ${_entry} NAME)
    if(_name STREQUAL "support" OR _name STREQUAL "fixtures")
      continue()
    endif()
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${_entry}/*.cpp ${_entry}/*.h)
    if(NOT _sources)
      continue()
    endif()
    set(_target ${ARG_PREFIX}_${_name}_tests)
    add_executable(${_target} ${_sources})
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS})
    set_target_properties(${_target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${BCR_TEST_DIR}
      BUILD_RPATH "$ORIGIN" AUTOMOC ON)
    bcr_find_libraries_beside(${_target})
    add_test(NAME ${_target}_finds_the_library_beside_it
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${_target}>
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_rpath.cmake)
    bcr_set_warnings(${_target})
    bcr_test_code(${_target})
    if(ARG_PRECOMPILE)
      bcr_precompile(${_target} ${ARG_PRECOMPILE})
    endif()
    bcr_autogen_follows_sources(${_target} ${_sources})
    gtest_discover_tests(${_target}
      WORKING_DIRECTORY ${BCR_TEST_DIR}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;BCR_AUDIO=null"
                 TIMEOUT 300)
  endforeach()
endfunction()
