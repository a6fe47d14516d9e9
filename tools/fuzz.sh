#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for SECONDS (default 60), one after the
# other. Seeds come from fuzz/corpus; what a run adds stays in build-fuzz/corpus, and every
# input that breaks a property or crashes is kept in build-fuzz/crashes.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# clang and its libFuzzer runtime, by Debian package name, where missing.
packages=(clang libclang-rt-dev cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKTR640_FUZZ=ON -DKTR640_APP=OFF -DKTR640_TESTS=OFF "${launcher[@]}" >/dev/null
harnesses=(channel_file channel_csv config_file language_pack link)
cmake --build "$build" --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
status=0
for h in "${harnesses[@]}"; do
    # The run works on a copy: the committed seeds stay as they are.
    corpus="$build/corpus/$h"
    mkdir -p "$corpus"
    cp -n "fuzz/corpus/$h"/* "$corpus"/
    echo "== $h: $seconds s"
    "$build/bin/fuzz_$h" "$corpus" -max_total_time="$seconds" \
        -artifact_prefix="$build/crashes/$h-" -print_final_stats=1 \
        2> "$build/$h.log" || status=1
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)|ERROR|property broken" \
        "$build/$h.log" || true
done
ls "$build/crashes"
exit $status
