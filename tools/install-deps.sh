#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and runs with (only what is missing).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git ninja-build lld
  libbullet-dev librecast-dev libsdl2-dev libglm-dev libstb-dev libsqlite3-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdg-utils clang-format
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
run=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: these packages are missing: ${missing[*]}" >&2
    echo "install-deps: installing them needs root, and this user is not root and has no sudo;" >&2
    echo "install-deps: run this script as root, or install the packages with apt-get as root" >&2
    exit 1
  fi
  run=(sudo)
fi
# env passes the setting through sudo, which would drop it from the environment.
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
