# Fails when a source file includes a project header from a folder its own folder
# may not depend on. Run by the build before any core library compiles
# (cmake -P), so a wrong include stops the build, not only a test.
#
#   -DSOURCE_DIR=...  the source tree
#   -DTABLE=...       folder=allowed,allowed|folder=...  (a folder's allowed list
#                     already holds everything its dependencies may include)
#   -DSTAMP=...       touched when everything is in order (optional)
#
# A file belongs to the longest folder of the table its path starts with
# (app/qt/x.cpp to app/qt, airfoil/generate/x.cpp to airfoil); so does an
# include. An include naming a top-level folder of the tree that the table does
# not allow, or climbing out with "..", is an error; system and library headers
# (<nlohmann/json.hpp>) name no folder of the tree and are left alone.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT DEFINED TABLE)
  message(FATAL_ERROR "check_includes.cmake needs -DSOURCE_DIR and -DTABLE")
endif()

string(REPLACE "|" ";" entries "${TABLE}")
set(folders "")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} folder)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${entry}" ${start} -1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(allowed_${id} ${folder} ${allowed})
  list(APPEND folders ${folder})
endforeach()

# The longest folder of the table that PATH lies in, or "" if none.
function(owner_of path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${folder})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The number of the first line of FILE that reads LINE (only asked for the few
# lines reported, so files are split into lines only then).
function(line_of file line out)
  file(READ "${file}" content)
  # Semicolons and brackets would split or join the list of lines.
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "[" "<bracket>" content "${content}")
  string(REPLACE "]" "<bracket>" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  list(FIND content "${line}" index)
  math(EXPR number "${index} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

set(errors "")
set(seen "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h"
       "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    owner_of("${file}" owner)
    string(MAKE_C_IDENTIFIER "${owner}" owner_id)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        continue()
      endif()
      line_of("${SOURCE_DIR}/${file}" "${line}" number)
      set(where "${file}:${number}")
      if(header MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND errors "${where}: \"${header}\" climbs out of its folder, name it from the tree's root")
        continue()
      endif()
      owner_of("${header}" target)
      string(REGEX MATCH "^[^/]+" top "${header}")
      if(target STREQUAL "" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${top}")
        continue() # a library's header
      endif()
      if(target STREQUAL "" OR NOT target IN_LIST allowed_${owner_id})
        list(JOIN allowed_${owner_id} ", " may)
        list(APPEND errors "${where}: ${owner} includes \"${header}\", but ${owner} may include only ${may}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  # One unwrapped line each, so that editors jump to file:line.
  foreach(error IN LISTS errors)
    message("${error}")
  endforeach()
  message(FATAL_ERROR "Includes against the folders' declared dependencies (kalmora_folder() in CMakeLists.txt)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
