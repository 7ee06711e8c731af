#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what a
# user's machine would get: the files, the declared dependencies, the desktop
# entry, the MIME type, the installed program's --help, and its hand-over of
# --drawing to the installed kalmora-gui.
set -euo pipefail
build=$1
# A tool missing here fails the test: it must never pass without checking.
for tool in cpack dpkg-deb desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "package test needs $tool (scripts/install-deps.sh)"; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/kalmora_*.deb)
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

for f in usr/bin/kalmora usr/lib/kalmora/kalmora-gui usr/share/applications/kalmora.desktop \
         usr/share/icons/hicolor/scalable/apps/kalmora.svg usr/share/mime/packages/kalmora.xml \
         usr/share/man/man1/kalmora.1 usr/share/kalmora/translations/kalmora_en.qm; do
  [[ -e "$root/$f" ]] || { echo "missing in package: $f"; exit 1; }
done
ls "$root"/usr/share/doc/kalmora/examples/*.dam >/dev/null 2>&1 || { echo "no example models"; exit 1; }
# The user guide, and every picture and file it links to beside it.
doc="$root/usr/share/doc/kalmora"
for guide in LIESMICH.md USERGUIDE.md; do
  [[ -f "$doc/$guide" ]] || { echo "missing in package: $guide"; exit 1; }
  for target in $(grep -o '](\([^)#[:space:]]*\))' "$doc/$guide" | sed 's/^](\(.*\))$/\1/' | grep -v '://'); do
    [[ -e "$doc/$target" ]] || { echo "$guide links to $target, missing in package"; exit 1; }
  done
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-translations-l10n; do
  [[ "$depends" == *"$lib"* ]] || { echo "dependency not declared: $lib"; exit 1; }
done

desktop-file-validate "$root/usr/share/applications/kalmora.desktop"
grep -q 'glob pattern="\*.dam"' "$root/usr/share/mime/packages/kalmora.xml"
grep -q 'glob pattern="\*.kalmora"' "$root/usr/share/mime/packages/kalmora.xml"
if command -v xmllint >/dev/null; then xmllint --noout "$root/usr/share/mime/packages/kalmora.xml"; fi
man -l "$root/usr/share/man/man1/kalmora.1" >/dev/null 2>&1 || true

help=$("$root/usr/bin/kalmora" --help)
for mode in --report --airfoil --drawing --pdf; do
  [[ "$help" == *"$mode"* ]] || { echo "--help does not list $mode"; exit 1; }
done

# The launcher hands the drawing to kalmora-gui where the package put it.
png="$scratch/segler.png"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/kalmora" --drawing "$doc/examples/segler.dam" -o "$png" ||
  { echo "installed kalmora --drawing failed"; exit 1; }
[[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
  { echo "installed kalmora --drawing wrote no PNG picture"; exit 1; }
echo "package ok: $(basename "$deb")"
