#!/usr/bin/env bash
# `make test`: builds PRESET, runs its whole suite, then (unless PRESET is already the sanitizer
# build) builds with AddressSanitizer and UndefinedBehaviorSanitizer only what the corpus replay
# of the fuzz targets and the soak need, and runs those; the benchmarks print last. The time of
# each step is printed at the end.
#   test-run.sh PRESET JOBS
set -uo pipefail
preset=$1 jobs=$2
cd "$(dirname "$0")/.."

steps=() status=0
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  local code=$?
  steps+=("$(printf '%-22s %5d s%s' "$name" $((SECONDS - start)) "$([ $code -eq 0 ] || echo "  (failed: $code)")")")
  return $code
}
# Drawing tests need a display: ctest runs under Xvfb when none is set.
on_display() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

timed "build ($preset)" cmake --build --preset "$preset" -j "$jobs" || exit 1
timed "tests ($preset)" on_display ctest --preset "$preset" -j "$jobs" || status=1
if [ "$preset" != debug ]; then
  cmake --preset debug >/dev/null || exit 1
  timed "sanitizer build" cmake --build --preset debug -j "$jobs" --target velloran fuzz_replays || exit 1
  timed "replay and soak (asan)" ctest --preset debug -j "$jobs" -L "replay|soak" || status=1
fi
# Benchmarks print their figures; they never decide the test result.
timed "benchmarks" make --no-print-directory bench PRESET="$preset" ||
  echo "(benchmarks failed to run; they never decide the test result)"

echo "== make test: times on $(nproc) cores, -j $jobs"
printf '  %s\n' "${steps[@]}"
exit $status
