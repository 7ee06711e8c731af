#!/usr/bin/env bash
# Builds everything Qt-free (core, handlers, the command line `kalmora`, their
# tests and the fuzz replays) for 64-bit Windows with mingw-w64, runs the tests
# under Wine and compares the output of kalmora.exe with the Linux build's.
#
#   scripts/test-windows.sh            build into build-windows/, test, compare
#
# Installs what it needs when missing (as root, or through sudo): mingw-w64,
# wine, wine64, googletest (built here for mingw from Debian's sources),
# dxflib's and libharu's Debian source packages (a deb-src entry for the suites
# the machine already uses is added once; libharu with mingw's zlib, without
# PNG) and the header-only CLI11, nlohmann-json and Eigen.
# The Linux program it compares with is $KALMORA_BUILD_DIR/kalmora (build/ by
# default); when there is none, a Qt-free one is built in build-windows/linux.
#
# Line ends: kalmora.exe writes stdout and stderr in binary mode, so its output
# is byte-identical to Linux's, LF line ends included; the comparison is exact.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALMORA_WIN_BUILD_DIR:-$root/build-windows}
linux_build=${KALMORA_BUILD_DIR:-$root/build}
jobs=${KALMORA_JOBS:-$(nproc)}
export DEBIAN_FRONTEND=noninteractive

if [[ $(id -u) -eq 0 ]]; then sudo_cmd=(); else sudo_cmd=(sudo); fi

# ---- packages
packages=(mingw-w64 wine wine64 cmake dpkg-dev googletest libcli11-dev nlohmann-json3-dev
          libeigen3-dev pkg-config locales libz-mingw-w64-dev poppler-utils)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installiere fehlende Pakete: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian 12 installs the loader as wine-stable; `wine` where a newer package has it.
wine=$(command -v wine || command -v wine-stable || true)
[[ -n "$wine" ]] || { echo "wine nicht gefunden" >&2; exit 1; }
export KALMORA_WINE=$wine
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
# Under a German user interface, as the tests and CI's C locale on Linux expect.
# Wine takes the interface language and the character set of Unix file names
# and arguments from the locale, which must exist for both: de_DE.UTF-8.
if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
wine_de() { LC_ALL=de_DE.UTF-8 "$wine" "$@"; }
prefix="$build/deps"
export KALMORA_WIN_PREFIX=$prefix
toolchain="$root/scripts/windows-toolchain.cmake"
# ccache, where installed, for the libraries built here too (Kalmora's own tree
# takes it from CMakeLists.txt).
launcher=()
ccache=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  ccache=(ccache)
fi
mkdir -p "$build" "$prefix/include" "$prefix/lib/cmake" "$prefix/lib/pkgconfig"

# ---- the header-only libraries: only their own header trees, each with a
# minimal package file, so no other header of the build machine is seen.
ln -sfn /usr/include/CLI "$prefix/include/CLI"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
ln -sfn /usr/include/eigen3 "$prefix/include/eigen3"
package_file() { # NAME VERSION TARGET INCLUDE
  mkdir -p "$prefix/lib/cmake/$1"
  cat >"$prefix/lib/cmake/$1/$1Config.cmake" <<EOF
if(NOT TARGET $3)
  add_library($3 INTERFACE IMPORTED)
  set_target_properties($3 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$4")
endif()
EOF
  cat >"$prefix/lib/cmake/$1/$1ConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$2")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
EOF
}
version_of() { dpkg-query -W -f='${Version}' "$1" | sed 's/^[0-9]*://; s/[-+~].*//'; }
package_file Eigen3 "$(version_of libeigen3-dev)" Eigen3::Eigen "$prefix/include/eigen3"
package_file nlohmann_json "$(version_of nlohmann-json3-dev)" nlohmann_json::nlohmann_json \
  "$prefix/include"
package_file CLI11 "$(version_of libcli11-dev)" CLI11::CLI11 "$prefix/include"

# ---- googletest from Debian's sources (the googletest package's /usr/src)
if [[ ! -f "$prefix/lib/libgtest.a" ]]; then
  echo "== googletest for mingw"
  cmake -S /usr/src/googletest -B "$build/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF \
    -DINSTALL_GTEST=ON >/dev/null
  cmake --build "$build/gtest-build" -j"$jobs" >/dev/null
  cmake --install "$build/gtest-build" >/dev/null
fi

# ---- dxflib from Debian's source package
if [[ ! -f "$prefix/lib/libdxflib.a" ]]; then
  echo "== dxflib for mingw"
  src="$build/dxflib-source"
  rm -rf "$src"
  mkdir -p "$src"
  if ! (cd "$src" && apt-get source --download-only dxflib >/dev/null 2>&1); then
    # A deb-src entry for each suite the machine takes binary packages from.
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types: deb(\n|$)/ { sub(/Types: deb/, "Types: deb-src"); print }' \
        /etc/apt/sources.list.d/debian.sources |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kalmora-deb-src.sources >/dev/null
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kalmora-deb-src.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    (cd "$src" && apt-get source --download-only dxflib >/dev/null 2>&1)
  fi
  (cd "$src" && dpkg-source --no-check -x dxflib_*.dsc dxflib >/dev/null 2>&1)
  mkdir -p "$prefix/include/dxflib" "$src/obj"
  cp "$src"/dxflib/src/*.h "$prefix/include/dxflib/"
  for f in "$src"/dxflib/src/*.cpp; do
    "${ccache[@]}" x86_64-w64-mingw32-g++-posix -O2 -w -std=gnu++17 -c "$f" \
      -o "$src/obj/$(basename "$f" .cpp).o" &
  done
  wait
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libdxflib.a" "$src"/obj/*.o
  cat >"$prefix/lib/pkgconfig/dxflib.pc" <<EOF
prefix=$prefix
Name: dxflib
Description: Library for reading and writing DXF files
Version: $(version_of libdxflib-dev 2>/dev/null || echo 3)
Libs: -L\${prefix}/lib -ldxflib
Cflags: -I\${prefix}/include/dxflib -I\${prefix}/include
EOF
fi

# ---- libharu from Debian's source package (the deb-src entry is there by now)
if [[ ! -f "$prefix/lib/libhpdf.a" ]]; then
  echo "== libharu for mingw"
  "$root/scripts/build-libharu.sh" "$prefix" x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar
fi

# ---- Kalmora for Windows
echo "== build for Windows (mingw-w64)"
[[ -f "$WINEPREFIX/system.reg" ]] || "$wine" wineboot --init >/dev/null 2>&1 || true
# One Wine server for the whole script: every program started after the first
# then starts in a fraction of the time.
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[[ -x "$wineserver" ]] || wineserver=$(command -v wineserver || true)
if [[ -n "$wineserver" ]]; then
  # (The server wineboot started may still be running, and then this one exits.)
  "$wineserver" -p 2>/dev/null || true
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
fi
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_SYSROOT_DIR= \
  cmake -S "$root" -B "$build/kalmora" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DKALMORA_BUILD_GUI=OFF -DKALMORA_BUILD_BENCHMARKS=OFF \
  -DKALMORA_STATIC_LAUNCHER=OFF >/dev/null
cmake --build "$build/kalmora" -j"$jobs"
win="$build/kalmora"

# ---- the tests: one Wine start per test program, two programs at a time
echo "== tests under Wine"
failed=0
cd "$root"
mkdir -p "$build/logs"
run_logged() { # NAME COMMAND...: output to logs/NAME, shown when it fails
  if "${@:2}" >"$build/logs/$1.log" 2>&1; then
    echo "-- $1: bestanden"
  else
    echo "-- $1: FEHLER"
    tail -60 "$build/logs/$1.log"
    return 1
  fi
}
pids=()
run_logged kalmora_core_tests wine_de "$win/tests/kalmora_core_tests.exe" --gtest_brief=1 &
pids+=($!)
run_logged kalmora_app_tests wine_de "$win/tests/kalmora_app_tests.exe" --gtest_brief=1 &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
pids=()
for replay in "$win"/fuzz/*_replay.exe; do
  name=$(basename "$replay" _fuzz_replay.exe)
  run_logged "fuzz-corpus-$name" wine_de "$replay" "fuzz/corpus/$name" &
  pids+=($!)
  if [[ ${#pids[@]} -ge 2 ]]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

# ---- the command line against Linux's
echo "== kalmora.exe against the Linux build"
if [[ ! -x "$linux_build/kalmora" ]]; then
  linux_build="$build/linux"
  cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DKALMORA_BUILD_GUI=OFF \
    -DKALMORA_BUILD_TESTS=OFF -DKALMORA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$linux_build" -j"$jobs" --target kalmora >/dev/null
fi
out="$build/compare"
rm -rf "$out"
mkdir -p "$out/names"
# Names with umlauts, Polish and CJK letters and a space, copied from the examples.
cp examples/segler.dam "$out/names/Łódź Segler.dam"
cp examples/nurfluegel.dam "$out/names/模型.dam"
cp examples/mh32.dat "$out/names/Pröfil.dat"
names=("$out/names/Łódź Segler.dam" "$out/names/模型.dam")
compare() { # LABEL ARGS...
  local label=$1
  shift
  local status_linux=0 status_win=0
  "$linux_build/kalmora" "$@" >"$out/linux.out" 2>"$out/linux.err" || status_linux=$?
  wine_de "$win/kalmora.exe" "$@" >"$out/win.out" 2>"$out/win.err" || status_win=$?
  if cmp -s "$out/linux.out" "$out/win.out" && cmp -s "$out/linux.err" "$out/win.err" &&
    [[ $status_linux == "$status_win" ]]; then
    echo "gleich: $label"
  else
    echo "VERSCHIEDEN: $label (Status $status_linux / $status_win)"
    diff "$out/linux.out" "$out/win.out" | head -20 || true
    diff "$out/linux.err" "$out/win.err" | head -20 || true
    failed=1
  fi
}
examples=(examples/*.dam)
airfoils=(tests/data/airfoils/*.dat examples/*.dat)
compare "--report" --report "${examples[@]}"
compare "--report --json" --report --json "${examples[@]}"
compare "--report --lang en --airfoil" --report --lang en --airfoil examples/mh32.dat "${examples[@]}"
compare "--report --json --range 1.2 --airfoil" --report --json --range 1.2 \
  --airfoil examples/rg15.dat "${examples[@]}"
compare "--airfoil (${#airfoils[@]} Dateien)" --airfoil "${airfoils[@]}"
compare "--airfoil --lang en, Profilvarianten" --airfoil --lang en tests/data/airfoils/import/*.dat
compare "Namen mit Umlauten, polnischen und CJK-Zeichen" --report --json "${names[@]}"
compare "Profil mit Umlaut" --airfoil "$out/names/Pröfil.dat"
compare "fehlende Datei" --report "$out/names/Łódź fehlt.dam"
compare "Aufruf ohne Datei" --report
compare "unbekannte Option" --report --gibts-nicht examples/segler.dam
compare "absoluter Name" --airfoil "$root/examples/mh32.dat"
compare "--help" --help

# The PDF files: the same pages and texts (pdftotext), and whether the bytes are
# the same too (the writer puts no date into them).
compare_pdf() { # LABEL ARGS... (OUT stands for the file written)
  local label=$1
  shift
  local linux_args=("${@//OUT/$out/linux.pdf}") win_args=("${@//OUT/$out/win.pdf}")
  rm -f "$out/linux.pdf" "$out/win.pdf"
  "$linux_build/kalmora" "${linux_args[@]}" >/dev/null 2>&1 || true
  wine_de "$win/kalmora.exe" "${win_args[@]}" >/dev/null 2>&1 || true
  if [[ -s "$out/linux.pdf" && -s "$out/win.pdf" ]] &&
    cmp -s <(pdftotext -layout "$out/linux.pdf" -) <(pdftotext -layout "$out/win.pdf" -) &&
    cmp -s <(pdfinfo "$out/linux.pdf" | grep -E '^(Pages|Page size)') \
      <(pdfinfo "$out/win.pdf" | grep -E '^(Pages|Page size)'); then
    if cmp -s "$out/linux.pdf" "$out/win.pdf"; then
      echo "gleich: $label (Bytes)"
    else
      echo "gleich: $label (Text und Seiten)"
    fi
  else
    echo "VERSCHIEDEN: $label"
    failed=1
  fi
}
compare_pdf "--pdf" --pdf OUT examples/segler.dam
compare_pdf "--pdf --lang en, Namen mit Umlauten" --pdf OUT --lang en "$out/names/Łódź Segler.dam"
compare_pdf "--plan PDF A3" --plan OUT examples/vierfach.dam --paper A3
compare_pdf "--ribs PDF" --ribs OUT examples/segler.kalmora

if [[ $failed -ne 0 ]]; then
  echo "Windows: FEHLER" >&2
  exit 1
fi
echo "Windows: alles bestanden"
