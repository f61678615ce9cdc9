#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and
# the machine lacks. Runs as root (or through sudo when available).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libqt6test6
  libtifiles-dev libticalcs-dev libticables-dev libusb-1.0-0-dev zlib1g-dev
  libhunspell-dev hunspell-fr
  libgumbo-dev libmd4c-dev libmd4c-html0-dev cmark
  xvfb xauth xdotool
  fontconfig fonts-dejavu-core
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libxml2-utils
  dpkg-dev file appstream man-db lintian
  poppler-utils qpdf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installation de : ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
