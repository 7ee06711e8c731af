#!/usr/bin/env bash
# Installs the Debian packages Kalmora needs to build and test, when missing.
# Uses apt-get as root, sudo otherwise.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev
          libbenchmark-dev nlohmann-json3-dev libcli11-dev libxcb1-dev libeigen3-dev fonts-liberation
          qt6-translations-l10n desktop-file-utils dpkg-dev file libdxflib-dev pkg-config
          python3 python3-ezdxf python3-jsonschema poppler-utils qt6-l10n-tools xvfb ccache mold
          libhpdf-dev)
if [[ "${KALMORA_EXTRA_PACKAGES:-}" != "" ]]; then
  read -r -a extra <<<"$KALMORA_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# libharu's archive for the statically linked `kalmora` (Debian ships only the
# shared library), built once from Debian's source package.
# Without it (no deb-src entry) `kalmora` is linked dynamically.
build_libharu() {
  [[ -f /usr/local/lib/libhpdf.a ]] && return 0
  local as=()
  [[ $(id -u) -eq 0 ]] || as=(sudo)
  "${as[@]}" "$(dirname "$0")/build-libharu.sh" /usr/local ||
    echo "libharu-Archiv nicht gebaut: kalmora wird dynamisch gelinkt" >&2
}
if [[ ${#missing[@]} -eq 0 ]]; then
  build_libharu
  exit 0
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "Bitte als root ausführen oder sudo installieren: ${missing[*]}" >&2
  exit 1
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
build_libharu
