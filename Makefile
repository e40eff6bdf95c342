# A thin front over the CMake presets; each target does its own set-up on a fresh machine.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: run test server sim bench format setup clean install package

setup:
	@scripts/setup

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target halvane
	build/release/apps/halvane/halvane $(ARGS)

test: setup
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@scripts/run-tests build/test

server: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target halvane-server
	build/release/apps/halvane-server/halvane-server $(ARGS)

sim: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target halvane-sim
	build/release/apps/halvane-sim/halvane-sim $(ARGS)

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@scripts/run-benchmarks build/bench

# The game, the server, the simulator, their content and art, a .desktop entry and an icon under
# PREFIX (DESTDIR is honoured, as usual).
install: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	cmake --install build/release --prefix $(PREFIX)

# A Debian package (build/package/halvane_*.deb) that finds its content only where it is installed.
package: setup
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)
	cd build/package && cpack -G DEB

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
