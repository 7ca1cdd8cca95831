#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the file readers with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/) and runs each for a bounded time from the seeds
# in tests/fuzz/corpus/. Any crash, hang, leak, sanitizer report or broken round trip fails
# the run; the input that did it is left in build-fuzz/artifacts/.
#   FUZZ_SECONDS   time for each harness (45)
set -euo pipefail
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root_dir/build-fuzz"
seconds=${FUZZ_SECONDS:-45}

cmake -S "$root_dir" -B "$build_dir" -DSKYQUILL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" -j2 --target fuzz_settings_reader fuzz_wave_descriptions_reader \
    fuzz_data_log_reader

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/artifacts"
status=0
for harness in settings_reader:settings wave_descriptions_reader:wave_descriptions \
        data_log_reader:data_log; do
    name=${harness%%:*}
    seeds="$root_dir/tests/fuzz/corpus/${harness##*:}"
    # New inputs go to a scratch corpus, never into the seeds in the source tree.
    work="$build_dir/corpus/$name"
    mkdir -p "$work"
    echo "fuzz: $name for $seconds s"
    # One input may take 10 s; the whole run is ended well after its time if it hangs.
    if ! timeout --kill-after=10 $((seconds + 120)) \
            "$build_dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
            -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
            -artifact_prefix="$build_dir/artifacts/$name-" "$work" "$seeds" \
            >"$build_dir/$name.log" 2>&1; then
        echo "fuzz: $name FAILED; the log ends:"
        tail -n 60 "$build_dir/$name.log"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$build_dir/$name.log" || true
    fi
done
exit $status
