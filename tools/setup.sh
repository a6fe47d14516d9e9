#!/usr/bin/env bash
# Installs, by Debian package name, whatever the build needs and this machine lacks; with
# "package", also what building the Debian package needs.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libgtest-dev clang-format
          qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-translations-l10n
          fonts-dejavu-core fonts-wqy-microhei
          desktop-file-utils appstream groff-base)
if [ "${1:-}" = "package" ]; then packages+=(dpkg-dev file); fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
