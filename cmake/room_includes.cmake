# Run by the build (cmake -P) over the files of one room of USER: fails when
# one of them includes a header of the window manager other than those that
# the window manager offers the rooms above it.
#   FILES    the room's files, separated by '|'
#   ALLOWED  the window manager's headers that the room may include, by '|'
#   STAMP    touched when every include is allowed
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]user/wm/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
    if(NOT header IN_LIST allowed)
      string(APPEND faults "\n  ${file}: ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "These files include the window manager's insides:${faults}\n"
                      "Use the public API or one of: ${allowed}")
endif()
file(TOUCH "${STAMP}")
