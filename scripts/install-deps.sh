#!/usr/bin/env bash
# Installs with apt-get the Debian packages that building, running and testing
# Hourbook need, when any of them is missing. Quick when nothing is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev zlib1g-dev libfontconfig-dev libcairo2-dev libpango1.0-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dbus dbus-bin libglib2.0-bin
  xvfb xauth poppler-utils locales
  fonts-dejavu-core
  strace util-linux
  librsvg2-bin desktop-file-utils appstream groff-base dpkg-dev x11-utils
  libx11-dev libxss-dev dbus-daemon python3-dbus python3-dbusmock xdotool
  syncthing timewarrior python3-icalendar hamster-time-tracker tzdata i3blocks
  fish zsh
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Locales whose time formats the regional settings tests derive settings from.
locales=(de_DE.UTF-8 en_GB.UTF-8 en_US.UTF-8)
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  for l in "${missing_locales[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
