# The two everyday commands: `make run` plays the game, `make test` builds and runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

SECONDS ?= 60
MINUTES ?= 10

.PHONY: deps configure build run test bench fuzz soak clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD)/apps/velloran/velloran $(ARGS)

# Every test of PRESET, then the fuzz corpus replay and a one-minute soak under the sanitizers;
# the time of each step is printed at the end.
test: configure
	@bash tools/test-run.sh $(PRESET) $(JOBS)

# Every fuzz target of the fuzz preset for SECONDS each, JOBS at a time (each takes one core).
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash tools/fuzz-run.sh $(SECONDS) $(JOBS)

# The soak of `make test` for MINUTES, under the sanitizers, printing memory every half minute.
soak: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS) --target velloran
	@bash tests/soak/soak.sh build/debug/apps/velloran/velloran $$(( $(MINUTES) * 60 )) build/debug/soak 30

# Benchmarks print their figures; they never fail the build.
bench: build
	@for b in $(BUILD)/tests/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || true; done

clean:
	rm -rf build
