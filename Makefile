BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test bench deps configure build clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/app && ./lumiket

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The start-up timing from outside runs on the display in DISPLAY, or on an Xvfb of its own.
bench:
	@tools/install-deps.sh --bench
	@cmake -S . -B $(BUILD) -DLUMIKET_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks lumiket
	cd $(BUILD)/app && ../bench/lumiket_bench
	$(BUILD)/bench/startup_timing --bare $(BUILD)/bench/bare_window $(BUILD)/app/lumiket

clean:
	rm -rf $(BUILD)
