#!/usr/bin/env bash
# Builds the Debian package into build-package/ (install it with
# `sudo apt install ./build-package/ktr640_*.deb`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh package

build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DKTR640_TESTS=OFF -DKTR640_BENCH=OFF -DKTR640_SANITIZE=OFF
cmake --build "$build"
rm -f "$build"/ktr640_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/ktr640_*.deb
