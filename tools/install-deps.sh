#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  libfmt-dev nlohmann-json3-dev libcpp-httplib-dev libpugixml-dev
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libstb-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev fonts-noto-core fonts-noto-cjk
  libenet-dev libsqlite3-dev libssl-dev postgresql libpq-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libnotify-dev libnotify-bin
  libavcodec-dev libavformat-dev libswscale-dev ffmpeg
  xvfb xauth libgl1-mesa-dri
  libjpeg62-turbo-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
