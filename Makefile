BUILD ?= build

.PHONY: all build run test bench fuzz install clean

PREFIX ?= /usr/local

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

# Coverage-guided fuzzing with clang: every harness for FUZZ_SECONDS (default 60).
fuzz:
	FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) tools/fuzz.sh

# Installs under $(PREFIX) (default /usr/local), below $(DESTDIR) when set.
install:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD)
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
