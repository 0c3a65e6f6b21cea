#!/usr/bin/env bash
# Builds and runs every test (./test.sh), or builds and runs the benchmarks
# (./test.sh bench). Installs the Debian packages that are missing first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
hrp_install_missing
hrp_generate_locales

if [ "${1:-}" = "bench" ]; then
  shift
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHRP_TESTS=OFF -DHRP_BENCH=ON >/dev/null
  cmake --build build/bench --target hrprofile_bench -j "$(hrp_jobs)"
  export QT_QPA_PLATFORM=offscreen
  exec build/bench/hrprofile_bench "$@"
fi

# The tests run with the address and undefined-behaviour sanitizers, so a
# memory fault fails the run; a compiler warning fails the build.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DHRP_SANITIZE=ON -DHRP_TESTS=ON -DHRP_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/test -j "$(hrp_jobs)"
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
cd build/test
ctest --output-on-failure --no-tests=error -j "$(hrp_jobs)" "$@"
