# Shared by the measuring scripts, which source it: a private X server, and
# two programs measured in turn with the medians of their runs.

# A failed step fails the run, also inside $(...).
shopt -s inherit_errexit

# The yardsticks and drags are built on demand, not with the tests: bring
# them and the program up to date in build/ first.
cmake --build "$(dirname "${BASH_SOURCE[0]}")/../build" --target trisk benchmarks >/dev/null

# Starts Xvfb on a display of its own, exports DISPLAY and sets XVFB_PID.
# -noreset: a server that resets when the probe leaves refuses a program
# that connects during the reset.
start_xvfb() {
  local display=":$((90 + RANDOM % 800))"
  Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  export DISPLAY="$display"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Lines "<a> <b>", one a run: prints "<median a> <median b>".
medians() {
  local results="${1%$'\n'}"
  echo "$(cut -d' ' -f1 <<<"$results" | median) $(cut -d' ' -f2 <<<"$results" | median)"
}

# take_turns RUNS FIRST SECOND: FIRST and SECOND are commands that measure
# one run and print "<a> <b>". A warm-up run of each, so both start from the
# same file cache; then they take turns, so that whatever else the machine
# does weighs on both alike. Prints the medians of FIRST, then of SECOND.
take_turns() {
  local runs=$1 first=$2 second=$3 first_runs="" second_runs=""
  "$first" >/dev/null
  "$second" >/dev/null
  for _ in $(seq "$runs"); do
    first_runs+="$("$first")"$'\n'
    second_runs+="$("$second")"$'\n'
  done
  medians "$first_runs"
  medians "$second_runs"
}
