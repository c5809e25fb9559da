BUILD ?= build

.PHONY: all build run test bench clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/ledgra

test: build
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

# Benchmarks are run here only, never by the tests.
bench: build
	@set -e; found=0; for b in $(BUILD)/*_bench; do \
	  [ -x "$$b" ] || continue; found=1; echo "== $$b"; "$$b"; done; \
	if [ $$found = 0 ]; then \
	  echo "no benchmarks built: Google Benchmark (libbenchmark-dev) is missing"; exit 1; fi

clean:
	rm -rf $(BUILD)
