# Runs the folder-graph check on a fixture tree of folder_graph/ and compares its report
# with the faults planted there (one expected line each; no file or an empty one for a
# tree that keeps its graph):
#   cmake -DGRAPH_CMAKE=<repo>/cmake -DTREE=<fixture> [-DEXPECTED=<file>]
#         [-DLINKS=ON -DBROKEN=ON|OFF -DWORK=<scratch folder>] -P folder_graph_fixture.cmake
# LINKS=ON configures the tree as a project (the link check needs real targets) in a copy
# under WORK, where each CMakeLists.fixture becomes a CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)

if(LINKS)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${TREE}/" DESTINATION "${WORK}/tree")
  file(GLOB_RECURSE lists "${WORK}/tree/*CMakeLists.fixture")
  foreach(l IN LISTS lists)
    get_filename_component(dir "${l}" DIRECTORY)
    file(RENAME "${l}" "${dir}/CMakeLists.txt")
  endforeach()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${WORK}/tree" -B "${WORK}/build" -DBROKEN=${BROKEN}
            -DFOLDER_GRAPH_CMAKE=${GRAPH_CMAKE}/FolderGraph.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
else()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DROOT=${TREE} -DTABLE=${TREE}/folder-graph.txt
            -P ${GRAPH_CMAKE}/check-folder-graph.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
endif()

# The report: the indented lines after "... that break the folder graph of ...:".
string(REPLACE "\n" ";" out_lines "${out}")
set(reported "")
set(in_report NO)
foreach(line IN LISTS out_lines)
  if(line MATCHES "that break the folder graph of ")
    set(in_report YES)
  elseif(in_report AND line MATCHES "^  (.+)$")
    list(APPEND reported "${CMAKE_MATCH_1}")
  else()
    set(in_report NO)
  endif()
endforeach()

set(expected "")
if(EXPECTED AND EXISTS "${EXPECTED}")
  file(STRINGS "${EXPECTED}" expected ENCODING UTF-8)
endif()
set(problems "")
foreach(e IN LISTS expected)
  if(NOT e IN_LIST reported)
    list(APPEND problems "not reported: ${e}")
  endif()
endforeach()
foreach(r IN LISTS reported)
  if(NOT r IN_LIST expected)
    list(APPEND problems "reported, not planted: ${r}")
  endif()
endforeach()
if(expected AND rc EQUAL 0)
  list(APPEND problems "the check passed a tree with planted faults")
elseif(NOT expected AND NOT rc EQUAL 0)
  list(APPEND problems "the check failed a tree that keeps its graph (exit ${rc})")
endif()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${TREE}:\n  ${text}\n--- the check's output:\n${out}")
endif()
list(LENGTH expected count)
message(STATUS "${TREE}: ${count} planted fault(s), each reported as planted")
