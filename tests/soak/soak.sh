#!/usr/bin/env bash
# A soak of real play: GAME plays round after round (round.script) headless for SECONDS, printing
# its resident memory every PRINT_EVERY seconds, and is then stopped with SIGTERM. It fails when
# the memory at the end is more than 10 % above its value after the first 10 s (a leak shows as
# growth), when a sanitizer reports, when the game does not stop cleanly, or when the profile does
# not load, whole, after a second session is killed with SIGKILL at a random moment.
#   soak.sh GAME SECONDS WORK_FOLDER [PRINT_EVERY]
set -euo pipefail
game=$1 seconds=$2 work=$3 every=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
data=$work/data
rm -rf "$work" && mkdir -p "$work"
# Never the default service ports: the score service on a free port, no race.
flags=(--headless --data-dir "$data" --score-listen 127.0.0.1:0 --room-server off)

# A small quarantine of freed memory, so that the sanitizer's own holding is not read as a leak;
# the first report of either sanitizer stops the game.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

fail() { echo "soak: FAILED: $*" >&2; exit 1; }

# More rounds than any machine plays in the time; the game is stopped before they end.
play_script=$work/play.script
{ cat "$here/start.script"; for ((i = 0; i < seconds * 40 + 100; ++i)); do cat "$here/round.script"; done; } >"$play_script"

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

# The sanitizers stop the game at their first report; the log is searched for reports as well.
sanitizer_reports() { grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1" || true; }

# Loads the profile in a short session (files named after TAG) and prints the coins it holds; fails
# on a profile kept aside. WHEN says after what, in messages.
load_profile() {
  local tag=$1 when=$2 log=$work/load-$1.log
  printf 'until shown == ["containMainGame"] 20\ndump %s\n' "$work/load-$tag.json" >"$work/load-$tag.script"
  "$game" "${flags[@]}" --script "$work/load-$tag.script" >"$log" 2>&1 ||
    fail "the game did not start on the profile after $when, see $log"
  if grep -q "is unusable" "$log"; then fail "the profile did not load after $when: $(grep 'is unusable' "$log")"; fi
  [ -z "$(sanitizer_reports "$log")" ] || fail "sanitizer report loading the profile: $(sanitizer_reports "$log")"
  grep -oE '"totalCoin": *-?[0-9]+' "$work/load-$tag.json" | grep -oE -- '-?[0-9]+$'
}

log=$work/play.log
start=$(date +%s)
"$game" "${flags[@]}" --script "$play_script" >"$log" 2>&1 &
pid=$!
base=0 last=0
for ((t = 1; t <= seconds; ++t)); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
  last=$(rss_kib "$pid")
  [ "$t" -eq 10 ] && base=$last
  if ((t % every == 0)); then echo "soak: ${t} s: resident memory $((last / 1024)) MiB"; fi
done
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "the game exited with $code after SIGTERM, see $log"
else
  wait "$pid" || true
  fail "the game stopped by itself after $(($(date +%s) - start)) s: $(grep -E 'script failed|error' "$log" | tail -1)"
fi
[ -z "$(sanitizer_reports "$log")" ] || fail "sanitizer report during play: $(sanitizer_reports "$log" | head -3)"
frames=$(grep -oE 'stopping on a signal after [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
echo "soak: played ${seconds} s, $((frames / 3600)) min of game time; memory after 10 s $((base / 1024)) MiB, at the end $((last / 1024)) MiB"
((base > 0)) || fail "the soak is shorter than the 10 s its memory is compared against"
((last * 10 <= base * 11)) || fail "resident memory grew from $((base / 1024)) MiB to $((last / 1024)) MiB (over 10 %)"

coins=$(load_profile soak "the soak")
# A session killed at a random moment leaves a profile that loads, with nothing saved before lost.
moment=$((3 + RANDOM % 8))
"$game" "${flags[@]}" --script "$play_script" >"$work/killed.log" 2>&1 &
pid=$!
sleep "$moment"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
after=$(load_profile killed "a kill -9 after ${moment} s")
((after >= coins)) || fail "the profile held ${coins} coins before the kill -9 after ${moment} s and ${after} after"
echo "soak: the profile loads after a kill -9 after ${moment} s (${coins} coins before, ${after} after)"
