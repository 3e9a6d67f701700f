# Checks every #include of a tree against its folder graph, outside configuration (ctest,
# the build, the fixture tests):
#   cmake -DROOT=<tree> [-DTABLE=<table>] -P cmake/check-folder-graph.cmake
# TABLE defaults to ROOT/cmake/folder-graph.txt. Prints each broken include and exits
# with 1; quiet when the tree keeps the graph.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FolderGraph.cmake)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> [-DTABLE=<table>] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(NOT DEFINED TABLE)
  set(TABLE "${ROOT}/cmake/folder-graph.txt")
endif()
folder_graph_check_includes("${ROOT}" "${TABLE}" errors notes)
if(errors)
  folder_graph_fail("${ROOT}" "${TABLE}" "Includes" "${errors}")
endif()
