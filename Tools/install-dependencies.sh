#!/usr/bin/env bash
# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Installs what building, running and testing Scrivlet's host editor needs, and nothing that is
# already there: a second run does nothing. Debian packages through apt-get (as root, or through
# sudo when it is available), then the browser tests' npm packages. The README's commands and CI
# both start with this script, so the list lives only here.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
# The build: CMake, Ninja and a C++20 compiler.
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v ninja >/dev/null 2>&1 || need+=(ninja-build)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v python3 >/dev/null 2>&1 || need+=(python3)
# The tests and benchmarks: GoogleTest, GoogleMock and Google Benchmark.
[ -f /usr/lib/x86_64-linux-gnu/cmake/GTest/GTestConfig.cmake ] || [ -d /usr/src/googletest ] || need+=(googletest libgtest-dev libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
# `scrivlet serve`: the web server and JSON libraries, and pkg-config to find the server library.
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)
[ -f /usr/include/httplib.h ] || need+=(libcpp-httplib-dev)
[ -f /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
# Its browser tests: Debian's chromium driven by the npm package playwright-core (no browser download).
[ -x /usr/bin/chromium ] || need+=(chromium)
command -v node >/dev/null 2>&1 || need+=(nodejs)
command -v npm >/dev/null 2>&1 || need+=(npm)
# The fuzz targets and the sanitizer builds: clang with its libFuzzer and sanitizer runtimes.
command -v clang++ >/dev/null 2>&1 || need+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null || need+=(libclang-rt-dev)

if [ ${#need[@]} -gt 0 ]; then
	echo "install-dependencies: installing ${need[*]}"
	as_root=()
	if [ "$(id -u)" -ne 0 ]; then
		if ! command -v sudo >/dev/null 2>&1; then
			echo "install-dependencies: these Debian packages are missing and this user cannot install them: ${need[*]}" >&2
			echo "install-dependencies: as root, run: apt-get install ${need[*]}" >&2
			exit 1
		fi
		as_root=(sudo)
	fi
	"${as_root[@]}" apt-get update -q
	"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"
fi

# The browser tests' packages, exactly as the lock file names them.
if [ ! -d Tests/Browser/node_modules/playwright-core ]; then
	echo "install-dependencies: installing the browser tests' npm packages"
	npm ci --prefix Tests/Browser --no-audit --no-fund
fi
