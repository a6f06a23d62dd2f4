# Thin wrapper over CMake and CTest.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
CONFIG  = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build build-asan test demo bench clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CONFIG) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN) $(CONFIG) -DTAZU_SANITIZE=ON -DTAZU_BENCH=OFF >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)

# All suites, then the same suites again under the sanitizers.
test: build build-asan
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

demo: build
	@$(BUILD)/tazu --fresh --writable $(BUILD)/demo-data --script res/demo/guest.txt

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(ASAN)
