# The command's own sources that both builds compile, Linux's and Windows',
# each adding its entry point and its file writing: one list, so that a new
# source reaches both.
set(MORVAT_EXPORT_COMMAND_SOURCES
  command_line.cpp
  selection_args.cpp
  help_text.cpp
  mesh_writers.cpp
  diagram_svg.cpp
  net_svg.cpp
  run.cpp
  atomic_file.cpp
)
list(TRANSFORM MORVAT_EXPORT_COMMAND_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
