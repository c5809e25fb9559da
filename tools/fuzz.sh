#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on), runs every stored input that once failed,
# then fuzzes each harness for FUZZ_SECONDS (default 60; 0 fuzzes none) with
# FUZZ_JOBS worker processes (default 1).
#
#   tools/fuzz.sh                    every harness
#   tools/fuzz.sh client_file_fuzz   one harness
#   FUZZ_SECONDS=36000 FUZZ_JOBS=4 tools/fuzz.sh program_fuzz    four workers for ten hours
#
# Several workers run under libFuzzer's -fork=N, or with FUZZ_PARALLEL=jobs
# under -jobs=N -workers=N (each worker a fuzzer of its own, writing
# fuzz-K.log, which the parent copies into its output as each ends). FUZZ_BUILD names another build directory (default build-fuzz), so
# that a long campaign keeps its binaries while the sources change. Under -fork a
# finding ends the run unless FUZZ_KEEP_GOING=1, which keeps the workers going and
# collects every finding among the artifacts (a campaign of hours). FUZZ_ARGS adds
# libFuzzer options of the caller's (say -timeout=60).
#
# Each harness runs in BUILD/run/NAME: new inputs go to its corpus/, findings to
# its artifacts/, the fuzzer's output to fuzz.log; every worker process writes
# its inputs in workers/PID of its own. The seeds kept in the repository are
# tests/fuzz/corpus/NAME and the inputs that once failed tests/fuzz/regressions/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-1}"
parallel="${FUZZ_PARALLEL:-fork}"
build="${FUZZ_BUILD:-build-fuzz}"
case "$seconds" in ''|*[!0-9]*) echo "FUZZ_SECONDS must be a number of seconds (0 builds and runs the inputs that once failed only)"; exit 2 ;; esac
case "$jobs" in ''|*[!0-9]*|0) echo "FUZZ_JOBS must be a number of workers (1 or more)"; exit 2 ;; esac
case "$parallel" in fork|jobs) ;; *) echo "FUZZ_PARALLEL must be fork or jobs"; exit 2 ;; esac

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

# What a run says at its end: libFuzzer's final statistics, the last progress
# line of the parent of forked workers, and any finding.
summary='^(stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb|#[0-9]+: cov:|==[0-9]+== ?ERROR|SUMMARY|fuzz finding|Done [0-9]+ runs|INFO: exiting)'

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
for name in "${harnesses[@]}"; do
    program="$PWD/$build/$name"
    [ -x "$program" ] || { echo "no harness $name"; exit 2; }
    # Each harness runs inside a directory of its own that holds its corpus, its
    # seeds, the inputs that once failed and its findings: the whole-program
    # harness is shut inside it (as root) and sees nothing else. Every path the
    # fuzzer is given is relative to it, so that it names the same file outside
    # and inside.
    root="$PWD/$build/run/$name"
    rm -rf "$root/seeds" "$root/regressions" "$root/artifacts" "$root/workers" "$root/tmp" "$root"/fuzz-*.log
    rm -f "$root$root"
    mkdir -p "$root/corpus" "$root/seeds" "$root/regressions" "$root/artifacts" "$root/tmp"
    [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$root/seeds/"
    [ -d "tests/fuzz/regressions/$name" ] && cp -r "tests/fuzz/regressions/$name/." "$root/regressions/"
    max_len=4096
    options="$ASAN_OPTIONS"
    # A harness fails while it is in the directory of its worker process (or
    # wherever its keys moved it), so its findings are named by an absolute path.
    prefix="$root/artifacts/"
    extra=()
    if [ "$name" = program_fuzz ]; then
        max_len=2001
        # Long key scripts from the start: the program's deep states need them.
        extra+=(-len_control=0)
        # Shut inside its directory there is no /proc, which the leak checker
        # needs; libFuzzer is told too, or it would run inputs a second time for
        # a leak check that cannot happen.
        options="$ASAN_OPTIONS:detect_leaks=0"
        extra+=(-detect_leaks=0)
        # Shut in (as root), the path of its directory is found inside it too:
        # there it leads back to its top.
        if [ "$(id -u)" = 0 ]; then
            mkdir -p "$root$(dirname "$root")"
            ln -sfn / "$root$root"
        fi
    fi
    if [ -n "$(ls -A "$root/regressions")" ]; then
        echo "== $name: the inputs that once failed"
        (cd "$root" && LEDGRA_FUZZ_ROOT="$root" ASAN_OPTIONS="$options" "$program" regressions/* 2>&1 | tail -n 2)
    fi
    [ "$seconds" = 0 ] && continue
    workers=()
    if [ "$jobs" -gt 1 ]; then
        if [ "$parallel" = fork ]; then workers=(-fork="$jobs")
        else workers=(-jobs="$jobs" -workers="$jobs"); fi
        if [ "$parallel" = fork ] && [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
            workers+=(-ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
        fi
    fi
    # shellcheck disable=SC2206  # the caller's options, one word each
    workers+=(${FUZZ_ARGS:-})
    echo "== $name: fuzzing for $seconds s with $jobs worker(s)"
    # The forked workers' corpora and logs go to tmp/ inside the directory
    # (libFuzzer names them from TMPDIR), where a shut-in worker still finds them.
    (cd "$root" && LEDGRA_FUZZ_ROOT="$root" TMPDIR=tmp ASAN_OPTIONS="$options" "$program" \
        -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 "${extra[@]}" "${workers[@]}" \
        -artifact_prefix="$prefix" corpus seeds >fuzz.log 2>&1 || true)
    grep -E "$summary" "$root/fuzz.log" | grep -v '^#' || true
    grep -E '^#[0-9]+: cov:' "$root/fuzz.log" | tail -n 1 || true
    # A finding leaves its input among the artifacts; the run fails then.
    if [ -n "$(ls -A "$root/artifacts")" ]; then
        echo "$name found a failing input: $root/artifacts"
        ls "$root/artifacts"
        exit 1
    fi
done
