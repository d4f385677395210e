#!/usr/bin/env bash
# Installs, where missing, the Debian 12 packages that building, running and
# testing Morvalen need. Installing needs root (or sudo); when nothing is
# missing it runs as any user.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libjpeg62-turbo-dev libxcb1-dev libx11-dev
  fonts-liberation2 fonts-urw-base35 fontconfig
  qt6-wayland weston
  xvfb xauth xdotool xclip x11-utils imagemagick valgrind
  cups cups-client cups-bsd cups-filters poppler-utils desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root (sudo)." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
