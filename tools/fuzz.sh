#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on), runs every stored input that once failed,
# then fuzzes each harness for FUZZ_SECONDS (default 60).
#
#   tools/fuzz.sh                    every harness
#   tools/fuzz.sh client_file_fuzz   one harness
#   FUZZ_SECONDS=36000 tools/fuzz.sh program_fuzz    one harness for ten hours
#
# Each harness runs in build-fuzz/run/NAME: new inputs go to its corpus/,
# findings to its artifacts/;
# the seeds kept in the repository are tests/fuzz/corpus/NAME and the inputs
# that once failed tests/fuzz/regressions/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null ||
   ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    echo "fuzzing skipped: clang++ with libFuzzer and the sanitizers is not available"
    exit 0
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLEDGRA_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build"

if [ $# -gt 0 ]; then
    harnesses=("$@")
else
    harnesses=()
    for source in tests/fuzz/*_fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
for name in "${harnesses[@]}"; do
    program="$PWD/$build/$name"
    [ -x "$program" ] || { echo "no harness $name"; exit 2; }
    # Each harness runs inside a directory of its own that holds its corpus, its
    # seeds, the inputs that once failed and its findings: the whole-program
    # harness is shut inside it (as root) and sees nothing else.
    root="$PWD/$build/run/$name"
    rm -rf "$root/seeds" "$root/regressions" "$root/artifacts"
    mkdir -p "$root/corpus" "$root/seeds" "$root/regressions" "$root/artifacts"
    [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$root/seeds/"
    [ -d "tests/fuzz/regressions/$name" ] && cp -r "tests/fuzz/regressions/$name/." "$root/regressions/"
    max_len=4096
    options="$ASAN_OPTIONS"
    prefix="$root/artifacts/"
    if [ "$name" = program_fuzz ]; then
        max_len=2001
        # Shut inside its directory there is no /proc, which the leak checker needs.
        options="$ASAN_OPTIONS:detect_leaks=0"
        # Shut in (as root), its directory is / and its keys may have moved the
        # current directory: findings are named from that root.
        [ "$(id -u)" = 0 ] && prefix=/artifacts/
    fi
    if [ -n "$(ls -A "$root/regressions")" ]; then
        echo "== $name: the inputs that once failed"
        (cd "$root" && LEDGRA_FUZZ_ROOT="$root" ASAN_OPTIONS="$options" "$program" regressions/* 2>&1 | tail -n 2)
    fi
    echo "== $name: fuzzing for $seconds s"
    (cd "$root" && LEDGRA_FUZZ_ROOT="$root" ASAN_OPTIONS="$options" "$program" \
        -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="$prefix" corpus seeds 2>&1 |
        grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+== ?ERROR|SUMMARY|fuzz finding|Done [0-9]+ runs)' || true)
    # A finding leaves its input among the artifacts; the run fails then.
    if [ -n "$(ls -A "$root/artifacts")" ]; then
        echo "$name found a failing input: $root/artifacts"
        ls "$root/artifacts"
        exit 1
    fi
done
