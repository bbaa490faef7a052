#!/usr/bin/env bash
# Installs the Debian packages the scoreboard needs to build, run and test (clang with its
# libFuzzer and sanitizer runtimes and llvm-symbolizer for the fuzz targets and checked builds),
# by the names Debian 12 and Debian 13 both give them. Only what is missing is installed, and
# nothing is ever removed (scripts/install_packages.sh); a machine that has everything is left
# alone. Run as root it installs them itself, else through sudo, or su where there is no sudo.
set -euo pipefail

# "a|b": either package does; where none is installed the first is asked for. fusermount comes
# with fuse3, which every desktop of both releases has, or with the older fuse, which cannot be
# installed beside fuse3: asking for the one where the other is installed would remove it.
packages=(
  build-essential g++ cmake ninja-build pkg-config git ccache
  libsdl2-dev libsdl2-image-dev libpng-dev
  libfreetype-dev libfontconfig-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-arphic-uming fonts-noto-cjk fonts-dseg fonts-liberation2
  xvfb xauth x11-xserver-utils libxrandr-dev libx11-dev libxtst-dev trayer
  xserver-xorg-core xserver-xorg-video-dummy xdotool xclip
  xfwm4 xfce4-panel dbus-daemon openbox tint2
  sox lame imagemagick
  stress-ng
  'fuse3|fuse' python3-fusepy
  lintian dpkg-dev
  zlib1g-dev
  clang libclang-rt-dev llvm
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for choice in "${packages[@]}"; do
  IFS='|' read -r -a alternatives <<<"$choice"
  met=false
  for p in "${alternatives[@]}"; do
    if installed "$p"; then
      met=true
      break
    fi
  done
  if ! $met; then
    missing+=("${alternatives[0]}")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
install_packages=$(realpath "$(dirname "$0")/install_packages.sh")
if [ "$(id -u)" -eq 0 ]; then
  "$install_packages" "${missing[@]}"
elif command -v sudo >/dev/null; then
  sudo "$install_packages" "${missing[@]}"
else
  # A Debian installed with a root password has no sudo: su asks for that password.
  echo "setup: there is no sudo here; su asks for root's password"
  su root -c "$(printf '%q ' "$install_packages" "${missing[@]}")"
fi
