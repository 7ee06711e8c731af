# Fails when a source file includes a project header from a folder its own folder
# may not depend on, a third-party library's header its folder may not use, or
# when a source file lies in a folder not declared at all. Run by the build
# before any core library compiles (cmake -P), so a wrong include stops the
# build, not only a test.
#
#   -DSOURCE_DIR=...  the source tree
#   -DTABLE=...       folder=allowed,allowed=library,library|folder=...  (a
#                     folder's allowed list already holds everything its
#                     dependencies may include; its libraries are its own, they
#                     do not pass on to the folders above it)
#   -DLIBRARIES=...   library=prefix,prefix|library=...  the third-party
#                     libraries the folders are checked for, each by how its
#                     headers' names begin (nlohmann=nlohmann/, Qt=Q)
#   -DBINARY_DIR=...  a build tree inside the source tree, left out (optional;
#                     any top-level folder holding a CMakeCache.txt, itself or in
#                     a folder of its own, is, too)
#   -DSTAMP=...       touched when everything is in order (optional)
#
# A file belongs to the longest folder of the table its path starts with
# (app/qt/x.cpp to app/qt, airfoil/generate/x.cpp to airfoil); so does an
# include. An include naming a top-level folder of the tree that the table does
# not allow, or climbing out with "..", is an error; so is the header of a
# library in the table that the file's folder does not name. System headers and
# the headers of libraries not in the table (<sys/stat.h>, <vector>) are left
# alone. Every .h and .cpp of the tree must belong to a folder of the table.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT DEFINED TABLE)
  message(FATAL_ERROR "check_includes.cmake needs -DSOURCE_DIR and -DTABLE")
endif()

string(REPLACE "|" ";" entries "${TABLE}")
set(folders "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^([^=]+)=([^=]*)(=(.*))?$")
    message(FATAL_ERROR "check_includes.cmake: bad table entry \"${entry}\"")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" allowed "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" uses "${CMAKE_MATCH_4}")
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(allowed_${id} ${folder} ${allowed})
  set(uses_${id} ${uses})
  list(APPEND folders ${folder})
endforeach()

# The libraries checked for, and for each the folders that may use it.
string(REPLACE "|" ";" library_entries "${LIBRARIES}")
set(libraries "")
foreach(entry IN LISTS library_entries)
  if(NOT entry MATCHES "^([^=]+)=(.+)$")
    message(FATAL_ERROR "check_includes.cmake: bad library entry \"${entry}\"")
  endif()
  set(library "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" prefixes_${library} "${CMAKE_MATCH_2}")
  list(APPEND libraries ${library})
  set(users_${library} "")
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" id)
    if(library IN_LIST uses_${id})
      list(APPEND users_${library} ${folder})
    endif()
  endforeach()
endforeach()

# The library of the table HEADER belongs to, or "" if none.
function(library_of header out)
  set(found "")
  foreach(library IN LISTS libraries)
    foreach(prefix IN LISTS prefixes_${library})
      string(FIND "${header}" "${prefix}" at)
      if(at EQUAL 0)
        set(found ${library})
        break()
      endif()
    endforeach()
    if(found)
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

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

# Every source file of the tree, build trees and hidden folders left out.
file(GLOB tops RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES true "${SOURCE_DIR}/*")
set(files "")
if(BINARY_DIR)
  file(REAL_PATH "${BINARY_DIR}" binary_dir)
endif()
foreach(top IN LISTS tops)
  if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
    file(REAL_PATH "${SOURCE_DIR}/${top}" real_top)
    # A build tree, or a folder of build trees (the Windows build keeps one per
    # part: build-windows/kalmora, build-windows/gtest-build, ...).
    file(GLOB caches "${SOURCE_DIR}/${top}/CMakeCache.txt" "${SOURCE_DIR}/${top}/*/CMakeCache.txt")
    if(top MATCHES "^\\." OR caches OR real_top STREQUAL "${binary_dir}")
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp")
    list(APPEND files ${found})
  elseif(top MATCHES "\\.(h|cpp)$")
    list(APPEND files ${top})
  endif()
endforeach()

set(errors "")
foreach(file IN LISTS files)
  owner_of("${file}" owner)
  if(owner STREQUAL "")
    string(REGEX REPLACE "/[^/]*$" "" where "${file}")
    list(APPEND errors "${file}: folder ${where} is not declared (kalmora_folder() in CMakeLists.txt)")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${owner}" owner_id)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    library_of("${header}" library)
    if(library)
      if(NOT library IN_LIST uses_${owner_id})
        line_of("${SOURCE_DIR}/${file}" "${line}" number)
        list(JOIN users_${library} ", " users)
        if(users STREQUAL "")
          set(users "no folder may use ${library}")
        else()
          set(users "only ${users} may use ${library}")
        endif()
        list(APPEND errors "${file}:${number}: ${owner} includes <${header}> of ${library}, but ${users}")
      endif()
      continue()
    endif()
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
      continue() # a system header or one of a library not checked for
    endif()
    if(target STREQUAL "" OR NOT target IN_LIST allowed_${owner_id})
      list(JOIN allowed_${owner_id} ", " may)
      list(APPEND errors "${where}: ${owner} includes \"${header}\", but ${owner} may include only ${may}")
    endif()
  endforeach()
endforeach()

if(errors)
  # One unwrapped line each, so that editors jump to file:line.
  foreach(error IN LISTS errors)
    message("${error}")
  endforeach()
  message(FATAL_ERROR "Includes against the folders' declared dependencies and libraries, or files outside them (kalmora_folder() in CMakeLists.txt)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
