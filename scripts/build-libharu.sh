#!/usr/bin/env bash
# Builds libharu (the PDF writer of `kalmora`) as a static archive from Debian's
# source package, without PNG: Debian's libhpdf-dev has no archive, and the
# statically linked `kalmora` and the Windows build need one.
#
#   scripts/build-libharu.sh PREFIX [CC [AR]]
#
# Writes PREFIX/lib/libhpdf.a and PREFIX/include/hpdf*.h. With zlib where the
# compiler finds zlib.h (compressed pages), else without (the same pages
# unpacked). The source package is fetched with `apt-get source` (a deb-src
# entry for the machine's suites must exist; scripts/test-windows.sh adds one).
set -euo pipefail
prefix=${1:?PREFIX}
cc=${2:-cc}
ar=${3:-ar}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
# The orig tarball is all that is used; the Debian part may be missing on a mirror.
apt-get source --download-only libharu >/dev/null 2>&1 || true
tarball=$(ls libharu_*.orig.tar.* 2>/dev/null | head -1)
[[ -n "$tarball" ]] || { echo "libharu: Quellpaket nicht gefunden (deb-src?)" >&2; exit 1; }
tar xf "$tarball"
src=$(ls -d */ | head -1)
src=${src%/}

zlib=1
echo '#include <zlib.h>' | "$cc" -E -x c - >/dev/null 2>&1 || zlib=0
{
  echo '/* libharu built by scripts/build-libharu.sh */'
  echo '#define LIBHPDF_HAVE_NOPNGLIB 1'
  echo '#define HPDF_NOPNGLIB 1'
  [[ $zlib == 1 ]] || echo '#define LIBHPDF_HAVE_NOZLIB 1'
  echo '#define LIBHPDF_STDC_HEADERS 1'
} >"$src/include/hpdf_config.h"

mkdir -p obj
for f in "$src"/src/*.c; do
  "$cc" -O2 -fPIC -w -I"$src/include" -c "$f" -o "obj/$(basename "$f" .c).o"
done
mkdir -p "$prefix/lib" "$prefix/include"
rm -f "$prefix/lib/libhpdf.a"
"$ar" rcs "$prefix/lib/libhpdf.a" obj/*.o
cp "$src"/include/hpdf*.h "$prefix/include/"
echo "libharu: $prefix/lib/libhpdf.a (zlib: $([[ $zlib == 1 ]] && echo ja || echo nein))"
