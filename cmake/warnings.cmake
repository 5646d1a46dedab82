# bcr_set_warnings(target): the project's warning set, errors in a CI build.
function(bcr_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wswitch)
  if(BCR_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A unity batch includes our .cpp files, so GCC takes a test fixture in an
    # anonymous namespace for a header's and warns; it is the file's own.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(BCR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# bcr_autogen_follows_sources(target sources...): moc scans the target again
# whenever its globbed source list changes (a header added by a merge is
# otherwise missed by an incremental Ninja build).
function(bcr_autogen_follows_sources target)
  string(SHA256 _digest "${ARGN}")
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.stamp)
  file(CONFIGURE OUTPUT ${_stamp} CONTENT "${_digest}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${_stamp})
endfunction()
