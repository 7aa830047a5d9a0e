# What the end-to-end scripts share; sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a check every 50 ms until it holds or the seconds are up.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 20))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
    sleep 0.05
  done
}

# Makes the run's scratch folder, and ends the run tidily whichever way it
# ends: every process in pids is ended, the last started first, and the
# folder removed. A script adds each process it starts to pids.
begin_run() {
  scratch=$(mktemp -d)
  pids=()
  trap end_run EXIT
  trap 'exit 1' INT TERM
}

end_run() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}

# Starts an X server on a free display (it writes the display's number once
# it listens; extra arguments go to it), waits until it answers, and exports
# DISPLAY. Its pid is left in xvfb_pid and added to pids.
# -noreset: by default the server resets when its last client leaves, and
# the probe below is a client; a program that connects during that reset is
# refused ("could not connect to display").
start_xvfb() { # scratch-dir [Xvfb argument...]
  local scratch=$1
  shift
  Xvfb -displayfd 3 -noreset "$@" -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  display_ready() { grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; }
  wait_for 10 "the X server" display_ready
  export DISPLAY=":$(cat "$scratch/display")"
  server_answers() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server ended: $(cat "$scratch/xvfb.log")"
    xdpyinfo >/dev/null 2>&1
  }
  wait_for 10 "the X server to answer on $DISPLAY" server_answers
}
