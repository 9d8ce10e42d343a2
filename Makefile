# Thin wrapper over CMake. Each goal installs missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# nurv-pc runs the ROM it was built for: -DNURV_ROM=... when given, else the demo cartridge.
run: build
	@exe=$(BUILD)/cartridges/nurv-pc; [ -x $$exe ] || exe=$(BUILD)/nurv-pc; \
	rom=$$(sed -n 's/^NURV_ROM:FILEPATH=//p' $(BUILD)/CMakeCache.txt); \
	[ -n "$$rom" ] || rom=$(BUILD)/cartridges/demo.gba; \
	if [ -x $$exe ]; then $$exe --rom "$$rom" $(ARGS); \
	else echo "nurv-pc is not built yet (it needs the demo cartridge or -DNURV_ROM=...)"; fi

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@if [ -x bench/run ]; then bench/run $(BUILD); else echo "no benchmarks yet"; fi

clean:
	@rm -rf $(BUILD)
