#!/usr/bin/env bash
# What a test run leaves behind. `begin FOLDER NOTES MARK` notes the build's program folder (after
# scripts/run.sh an operator's data folder) before the run's tests; `end FOLDER NOTES MARK`, after
# them, fails naming each file the tests changed or added there, and each process the run's tests
# started that still runs once they are over. Every process a test executable starts carries
# MARK (SCOREBOARD_TEST_BUILD=the build folder) in its environment, whatever it became since.
set -euo pipefail
step=$1 folder=$2 notes=$3 mark=$4

listing() {
  find "$folder" -printf '%y %P %s %T@ %m\n' | LC_ALL=C sort
}

# The processes carrying the mark, but this script and those that started it.
marked() {
  local ours=" $$ " pid=$$
  while pid=$(awk '{ print $4 }' "/proc/$pid/stat" 2>/dev/null) && [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
    ours+="$pid "
  done
  local entry
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    case $ours in *" $pid "*) continue ;; esac
    if tr '\0' '\n' 2>/dev/null <"$entry/environ" | grep -qxF "$mark"; then
      echo "$pid (parent $(awk '{ print $4 }' "$entry/stat" 2>/dev/null)): $(tr '\0' ' ' 2>/dev/null <"$entry/cmdline")"
    fi
  done
}

case $step in
begin)
  mkdir -p "$(dirname "$notes")"
  listing >"$notes"
  ;;
end)
  status=0
  if ! changes=$(listing | diff "$notes" - | grep '^[<>]'); then
    :
  fi
  if [ -n "$changes" ]; then
    echo "FAILED: the tests changed the program folder $folder (< before, > after; type, name, size, time, mode):"
    echo "$changes"
    status=1
  fi
  # A process ended with its test may take a moment to go; a generous deadline, never a fixed wait.
  deadline=$((SECONDS + 60))
  while left=$(marked) && [ -n "$left" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
  done
  if [ -n "$left" ]; then
    echo "FAILED: processes started by the tests still run after them:"
    echo "$left"
    status=1
  fi
  exit $status
  ;;
*)
  echo "usage: $0 begin|end FOLDER NOTES MARK" >&2
  exit 2
  ;;
esac
