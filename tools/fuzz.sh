#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan + UBSan) in their own
# build folder and fuzzes each for a bounded time, one after the other.
#
#   tools/fuzz.sh [seconds per target] [target...]
#
# seconds defaults to 60; without targets every one runs. The corpus a run grows is
# kept in <build>/corpus/<target> for the next run; the committed seeds
# (tests/fuzz/corpus/<target>) and regression inputs (tests/fuzz/regress/<target>)
# are read, never written. A crash, leak, timeout or out-of-memory input is saved as
# tests/fuzz/regress/<target>/<kind>-<sha1> and the script exits 1 after the
# remaining targets have run.
#
# Environment: CALVORA_FUZZ_BUILD (build folder, default build-fuzz),
# CALVORA_FUZZ_KEEP_GOING=1 (go on fuzzing a target after a crash, in libFuzzer's
# fork mode with one job, to find more than one per run), CALVORA_FUZZ_JOBS (build jobs).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-60}"
shift || true
all_targets=(settings text_helpers skin cli_options bam ref ref_binary)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")
build_dir="${CALVORA_FUZZ_BUILD:-build-fuzz}"

if ! clang++ -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null \
    <<<'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'; then
    echo "fuzz.sh: clang++ with libFuzzer (-fsanitize=fuzzer) is needed (Debian package clang)" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALVORA_BUILD_FUZZ=ON \
    -DCALVORA_BUILD_GUI=OFF \
    -DCALVORA_BUILD_TESTS=OFF \
    -DCALVORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "${CALVORA_FUZZ_JOBS:-$(nproc)}" \
    --target "${targets[@]/%/_fuzz}"

# The targets write their files in scratch folders: in memory where the system
# has /dev/shm (a hundred times faster than a disk that syncs every save).
scratch_parent=/dev/shm
[[ -d "$scratch_parent" && -w "$scratch_parent" ]] || scratch_parent="$build_dir"
export TMPDIR="$(mktemp -d "$scratch_parent/calvora-fuzz.XXXXXX")"
trap 'rm -rf "$TMPDIR"' EXIT
mkdir -p "$build_dir/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
summary=()
# Absolute paths: a target may change its working folder.
root="$PWD"
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"
for target in "${targets[@]}"; do
    seeds="$root/tests/fuzz/corpus/$target"
    regress="$root/tests/fuzz/regress/$target"
    work="$build_dir/corpus/$target"
    log="$build_dir/logs/$target.log"
    mkdir -p "$work" "$regress"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
             -print_final_stats=1 -artifact_prefix="$regress/")
    [[ -f "$root/tests/fuzz/$target.dict" ]] && options+=(-dict="$root/tests/fuzz/$target.dict")
    [[ "${CALVORA_FUZZ_KEEP_GOING:-0}" == 1 ]] &&
        options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    before=$(find "$regress" -type f | sort)
    echo "== $target: ${seconds}s"
    status=0
    "$build_dir/tests/fuzz/${target}_fuzz" "${options[@]}" "$work" "$seeds" "$regress" \
        >"$log" 2>&1 || status=$?
    # The final statistics count the executions; in fork mode the last "#<runs>" line.
    runs=$(grep -oE 'number_of_executed_units: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' ||
        grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
    found=$(comm -13 <(echo "$before") <(find "$regress" -type f | sort) |
        grep -E '/(crash|leak|timeout|oom)-' || true)
    # Slow inputs are noted in the log, not kept as regressions.
    find "$regress" -name 'slow-unit-*' -delete
    if [[ $status -ne 0 || -n "$found" ]]; then
        failed+=("$target")
        summary+=("$target: ${runs:-0} executions, FAILED (log $log)")
        grep -E '^(==[0-9]+==ERROR|SUMMARY|FUZZ CHECK FAILED)' "$log" | head -5 || true
        [[ -n "$found" ]] && echo "$found" | sed 's/^/  kept: /'
    else
        summary+=("$target: ${runs:-0} executions, nothing found")
    fi
done

printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "fuzz.sh: inputs that fail are kept in tests/fuzz/regress/<target>/: ${failed[*]}" >&2
    exit 1
fi
