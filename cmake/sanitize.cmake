# BCR_SANITIZE=ON builds everything (the client, the library bcr_1_0.so, its
# test build, the fake library and the test programs) with AddressSanitizer
# and UndefinedBehaviorSanitizer. Undefined behaviour stops the program
# (-fno-sanitize-recover) so that it fails its test instead of printing a
# line nobody reads. With GCC every program and library links the shared
# sanitizer runtime, and each program loads it first, so the libraries that
# the programs open with dlopen need no LD_PRELOAD. Qt and the other system
# libraries stay uninstrumented; see scripts/test.sh for the run-time options.
option(BCR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BCR_SANITIZE)
  set(_bcr_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_compile_options(${_bcr_sanitizers} -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation hides from GCC's flow analysis which fields a
    # constructor has set, so it warns of values that are initialised (Qt's
    # strings in our static cells, for one) and -Werror would stop the build.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_link_options(${_bcr_sanitizers})
endif()
