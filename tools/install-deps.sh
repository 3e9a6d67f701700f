#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and runs with (only what is missing).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libbullet-dev librecast-dev libsdl2-dev libglm-dev libstb-dev libsqlite3-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
