#!/usr/bin/env bash
# Builds the programs and starts the desktop program with a virtual radio on COM1.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKTR640_TESTS=OFF
cmake --build "$build"

bin="$PWD/$build/bin"
port="${KTR640_SIM_PORT:-/tmp/ktr640-com1}"
image="$bin/virtual-radio.img"

# The virtual radio keeps its memory in a file, so what you write is there next time. It says
# on standard error what it serves; its standard output (the bare device) is for scripts.
"$bin/ktr640-sim" --link "$port" --image "$image" >/dev/null &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$port" ] && break; sleep 0.1; done

# Point COM1 at the virtual radio unless the user has mapped it already.
ini="$bin/myini.ini"
if ! grep -qi '^\[serial\]' "$ini" 2>/dev/null; then
    printf '[serial]\r\ncom1=%s\r\n' "$port" >> "$ini"
fi

"$bin/ktr640"
