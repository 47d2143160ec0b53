#!/usr/bin/env bash
# `make fuzz`: runs every fuzz target of the fuzz preset's build for SECONDS each, JOBS at a time,
# from its seed corpus (new inputs go to a working corpus under the build folder, so the
# repository's seeds stay as they are), and prints per target executions a second, coverage and
# crashes. Inputs that crash are left as build/fuzz/findings/NAME/crash-*: fixed, they belong in
# tests/fuzz/regressions/NAME, which `make test` replays.
#   fuzz-run.sh SECONDS JOBS
set -uo pipefail
seconds=$1 jobs=$2
cd "$(dirname "$0")/.."
build=build/fuzz
source_dir=tests/fuzz

run_one() {
  local name=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 dict=()
  mkdir -p "$corpus" "$findings"
  [ -f "$source_dir/dict/$name.dict" ] && dict=(-dict="$source_dir/dict/$name.dict")
  # The contract: at most 64 KiB in, 1 s and 256 MiB allocated per input. The process as a whole
  # also holds libFuzzer's tables and AddressSanitizer's shadow, so its own limit is higher; the
  # sanitizer's quarantine of freed memory is kept small so that it is not taken for the reader's.
  ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/tests/fuzz/fuzz_$name" "$corpus" "$source_dir/corpus/$name" "${dict[@]}" -max_total_time="$seconds" \
    -max_len=65536 -timeout=1 -malloc_limit_mb=256 -rss_limit_mb=768 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$build/findings/$name.log" 2>&1
  local log=$build/findings/$name.log execs cov rss crashes
  execs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | head -1 | grep -oE '[0-9]+$' || echo 0)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+' || echo 0)
  rss=$(grep -oE 'stat::peak_rss_mb: *[0-9]+' "$log" | head -1 | grep -oE '[0-9]+$' || echo 0)
  crashes=$(find "$findings" -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' | wc -l)
  printf '%-14s %9d execs/s  coverage %6d edges  peak %4d MiB  %d crashes\n' "$name" $((execs / seconds)) "$cov" "$rss" \
    "$crashes"
}
export -f run_one
export build source_dir seconds

names=()
for exe in "$build"/tests/fuzz/fuzz_*; do [ -x "$exe" ] && names+=("${exe##*/fuzz_}"); done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build: build the fuzz preset first" >&2; exit 1; }
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' >"$build/fuzz-summary.txt"
sort "$build/fuzz-summary.txt"
! grep -qE ' [1-9][0-9]* crashes$' "$build/fuzz-summary.txt"
