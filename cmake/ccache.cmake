# Use ccache when it is installed. The base directory and the unhashed working
# directory let a clean clone in another folder hit the same cache entries.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_bcr_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_bcr_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_bcr_launcher})
endif()
