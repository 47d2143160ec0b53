# The two everyday commands: `make run` plays the game, `make test` builds and runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD)/apps/velloran/velloran $(ARGS)

# Drawing tests need a display: ctest runs under Xvfb when none is set.
test: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset $(PRESET) -j $(JOBS); \
	else \
	  ctest --preset $(PRESET) -j $(JOBS); \
	fi
	@$(MAKE) --no-print-directory bench || echo "(benchmarks failed to run; they never decide the test result)"

# Benchmarks print their figures; they never fail the build.
bench: build
	@for b in $(BUILD)/tests/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || true; done

clean:
	rm -rf build
