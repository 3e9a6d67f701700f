# Batched ("unity") builds for CI's trees: each target's files are compiled a batch at a time,
# so the headers they share are parsed and their inline code generated once per batch rather
# than once per file (a several-fold cut of a fresh tree's build time on a small machine).
#
# A batch joins files into one translation unit, so two files of a target that each define a
# file-local name (anonymous namespace, static) of the same spelling clash there. Such files
# are listed in cmake/unity-skip.txt and build on their own. tools/run-tests.sh builds a tree
# file by file after all when its batched build fails, and says so.
include_guard(GLOBAL)

# The directories this configuration has read, below DIR.
function(_wildshot_read_dirs dir out)
  set(all ${dir})
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _wildshot_read_dirs(${sub} below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Marks every file of LIST_FILE (one path from the source root a line, # for comments) to be
# built on its own, in the directory whose CMakeLists.txt names it.
function(wildshot_unity_skip list_file)
  _wildshot_read_dirs(${CMAKE_SOURCE_DIR} dirs)
  file(STRINGS ${list_file} lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    set(path ${CMAKE_SOURCE_DIR}/${line})
    get_filename_component(dir ${path} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt AND NOT dir STREQUAL CMAKE_SOURCE_DIR)
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    if(EXISTS ${path} AND dir IN_LIST dirs)
      set_source_files_properties(${path} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
