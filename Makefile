BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test bench fuzz deps configure build clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone, not the tests; ARGS go on its command line (make run ARGS=/full).
ARGS ?=
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lumiket app_content
	cd $(BUILD)/app && ./lumiket $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The start-up timing from outside runs on the display in DISPLAY, or on an Xvfb of its own. It
# times BENCH_PROGRAMS, [LABEL=]PATH each (this build's lumiket unless given), beside the bare window:
#   make bench BENCH_PROGRAMS="before=../old/build/app/lumiket now=build/app/lumiket"
bench:
	@tools/install-deps.sh --bench
	@cmake -S . -B $(BUILD) -DLUMIKET_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks lumiket
	cd $(BUILD)/app && ../bench/lumiket_bench
	$(BUILD)/bench/startup_timing --jokes 10000 --bare $(BUILD)/bench/bare_window $(or $(BENCH_PROGRAMS),$(BUILD)/app/lumiket)

# Each fuzz target runs FUZZ_RUNS inputs, each given at most FUZZ_TIMEOUT seconds, seeded from the
# test fixtures and fuzz/seeds; new inputs it finds go to $(FUZZ_BUILD)/corpus, a crash to $(FUZZ_BUILD)/crashes.
FUZZ_BUILD   ?= build-fuzz
FUZZ_RUNS    ?= 20000
FUZZ_TIMEOUT ?= 10
FUZZ_TARGETS  = next_field next_line decode_text read_rtf server_text registry_store
FUZZ_SEEDS    = tests/platform/fixtures/rtf
FUZZ_SEEDS_next_field     = fuzz/seeds/lines
FUZZ_SEEDS_next_line      = fuzz/seeds/lines
FUZZ_SEEDS_decode_text    = fuzz/seeds/lines
FUZZ_SEEDS_server_text    = fuzz/seeds/server
FUZZ_SEEDS_registry_store = fuzz/seeds/registry

define run_fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus/$(1) $(FUZZ_BUILD)/crashes
	@echo "fuzz_$(1): $(FUZZ_RUNS) runs"
	@$(FUZZ_BUILD)/fuzz/fuzz_$(1) -runs=$(FUZZ_RUNS) -timeout=$(FUZZ_TIMEOUT) -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/crashes/$(1)- $(FUZZ_BUILD)/corpus/$(1) $(FUZZ_SEEDS) $(FUZZ_SEEDS_$(1))

endef

fuzz:
	@tools/install-deps.sh --fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DLUMIKET_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	$(foreach t,$(FUZZ_TARGETS),$(call run_fuzz,$(t)))

clean:
	rm -rf $(BUILD)
