# The include check (cmake/check_includes.cmake) on small trees written here:
# each case is a table of folders (with the libraries each uses), a few files
# and either "ok" or the line the check must report. The libraries checked for
# are those of the program (set(libraries) below). cmake -DCHECKER=... -DWORK=scratch-folder -P this-file

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# check_case(NAME TABLE EXPECTED PATH CONTENT [PATH CONTENT ...])
function(check_case name table expected)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  set(files ${ARGN})
  list(LENGTH files count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET files ${i} path)
    list(GET files ${j} content)
    file(WRITE "${root}/${path}" "${content}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DTABLE=${table} -DLIBRARIES=${libraries}
                          -P ${CHECKER}
                  RESULT_VARIABLE status ERROR_VARIABLE output)
  if(expected STREQUAL "ok")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${name}: refused an allowed tree:\n${output}")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${name}: expected a failure naming\n  ${expected}\ngot status ${status}:\n${output}")
    endif()
  endif()
endfunction()

set(libraries "nlohmann=nlohmann/|dxflib=dxflib/|Eigen=Eigen/|Qt=Q")
set(core "calc=|platform=calc|model=calc,platform=nlohmann|output=calc,platform,model=nlohmann,dxflib")

check_case(allowed_edges "${core}" ok
  calc/a.h [=[#pragma once]=]
  model/m.cpp [=[#include "model/m.h"
#include "calc/a.h"
#include "platform/p.h"
#include <nlohmann/json.hpp>
#include <vector>]=]
  output/o.cpp [=[#include "model/m.h"
#include "calc/a.h"]=])

check_case(upward_edge "${core}" [=[calc/a.h:3: calc includes "model/m.h", but calc may include only calc]=]
  calc/a.h [=[#pragma once

#include "model/m.h"]=]
  model/m.h [=[#pragma once]=])

check_case(sideways_edge "${core}"
  [=[platform/p.cpp:2: platform includes "model/m.h", but platform may include only platform, calc]=]
  platform/p.cpp [=[#include "calc/a.h"
#include "model/m.h"]=])

check_case(angle_brackets "${core}" [=[model/m.cpp:1: model includes "output/o.h"]=]
  model/m.cpp [=[  #  include <output/o.h>]=]
  output/o.h [=[#pragma once]=])

check_case(folder_not_declared "${core}" [=[calc/a.cpp:1: calc includes "tests/support/t.h"]=]
  calc/a.cpp [=[#include "tests/support/t.h"]=]
  tests/support/t.h [=[#pragma once]=])

check_case(climbing_out "${core}" [=[model/m.cpp:1: "../output/o.h" climbs out of its folder]=]
  model/m.cpp [=[#include "../output/o.h"]=]
  output/o.h [=[#pragma once]=])

check_case(subfolder_belongs_to_its_folder "${core}" [=[calc/generate/g.cpp:1: calc includes "model/m.h"]=]
  calc/generate/g.cpp [=[#include "model/m.h"]=]
  model/m.h [=[#pragma once]=])

# Nested folders: app/qt sits on app, app knows nothing of app/qt.
set(layers "calc=|app=calc|app/qt=app,calc")
check_case(layers_downward "${layers}" ok
  app/qt/w.cpp [=[#include "app/a.h"
#include "app/qt/w.h"
#include "calc/c.h"]=]
  app/a.h [=[#include "calc/c.h"]=])

check_case(layers_upward "${layers}" [=[app/a.cpp:1: app includes "app/qt/w.h", but app may include only app, calc]=]
  app/a.cpp [=[#include "app/qt/w.h"]=])

# Third-party libraries: each only in the folders that name it; a library does
# not pass on to the folders above (output uses model, not model's Eigen).
set(libs "calc=|lattice=calc=Eigen|model=calc=nlohmann|output=calc,model=dxflib|app=calc,output|app/qt=app,calc=Qt")
check_case(libraries_where_declared "${libs}" ok
  lattice/l.cpp [=[#include <Eigen/Dense>]=]
  model/m.h [=[#include <nlohmann/json.hpp>
#include <sys/stat.h>]=]
  output/o.cpp [=[#include <dxflib/dl_dxf.h>
#include "model/m.h"]=]
  app/qt/w.cpp [=[#include <QWidget>
#include <QtGui/QPainter>
#include "app/a.h"]=])

check_case(library_in_calc "${libs}"
  [=[calc/c.cpp:2: calc includes <nlohmann/json.hpp> of nlohmann, but only model may use nlohmann]=]
  calc/c.cpp [=[#include <vector>
#include <nlohmann/json.hpp>]=])

check_case(library_does_not_pass_on "${libs}"
  [=[output/o.cpp:1: output includes <nlohmann/json_fwd.hpp> of nlohmann, but only model may use nlohmann]=]
  output/o.cpp [=[#include <nlohmann/json_fwd.hpp>]=])

check_case(library_used_by_no_folder "${core}"
  [=[model/m.cpp:1: model includes <Eigen/Dense> of Eigen, but no folder may use Eigen]=]
  model/m.cpp [=[#include <Eigen/Dense>]=])

check_case(qt_outside_its_folder "${libs}"
  [=[app/a.cpp:1: app includes <QString> of Qt, but only app/qt may use Qt]=]
  app/a.cpp [=[#include <QString>]=])

# Every source file belongs to a declared folder; a build tree (CMakeCache.txt)
# and hidden folders are left out.
check_case(folder_unknown "${core}" [=[geometry/g.cpp: folder geometry is not declared]=]
  model/m.cpp [=[#include "calc/a.h"]=]
  geometry/g.cpp [=[#include "calc/a.h"]=])

check_case(subfolder_unknown "${layers}" [=[tools/make/t.cpp: folder tools/make is not declared]=]
  app/a.cpp [=[#include "calc/c.h"]=]
  tools/make/t.cpp [=[#include "calc/c.h"]=])

check_case(build_trees_left_out "${core}" ok
  model/m.cpp [=[#include "calc/a.h"]=]
  build-win/CMakeCache.txt [=[# a build tree]=]
  build-win/generated/x.cpp [=[#include "app/a.h"]=]
  .cache/y.cpp [=[#include "app/a.h"]=])

# A folder of build trees, one per part, as the Windows build makes it.
check_case(folder_of_build_trees_left_out "${core}" ok
  model/m.cpp [=[#include "calc/a.h"]=]
  build-windows/kalmora/CMakeCache.txt [=[# a build tree]=]
  build-windows/dxflib-source/src/dl.cpp [=[#include "app/a.h"]=]
  build-windows/kalmora/generated/x.cpp [=[#include "app/a.h"]=])

# The operating system's headers as a library of their own: the file layer only.
set(libraries "OS=unistd.h,sys/,windows.h")
check_case(os_headers_in_platform_only "calc=|platform=calc=OS|app=calc,platform"
  [=[app/a.cpp:3: app includes <sys/stat.h> of OS, but only platform may use OS]=]
  platform/p.cpp [=[#include <sys/stat.h>
#include <unistd.h>]=]
  app/a.cpp [=[#include "platform/p.h"
#include <string>
#include <sys/stat.h>]=])
