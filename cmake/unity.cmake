# Unity builds, on by default: each target's sources are compiled in batches
# of BCR_UNITY_BATCH files, one translation unit a batch, so the headers of the
# standard library, the toolkit, the JSON library and the test frameworks
# (nine tenths of what a file of ours parses) are read once a batch instead of
# once a file. A name local to a file (an anonymous namespace, a static
# function) must therefore be unique among the files of its target.
# -DBCR_UNITY_BUILD=OFF builds file by file, which rebuilds less after a small
# change.
option(BCR_UNITY_BUILD "Compile each target's sources in batches" ON)
set(BCR_UNITY_BATCH 8 CACHE STRING "Files per translation unit of a unity build")
if(BCR_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${BCR_UNITY_BATCH})
endif()
