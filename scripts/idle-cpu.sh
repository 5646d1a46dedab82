#!/usr/bin/env bash
# The CPU the client takes when left alone: starts the built client under its
# own Xvfb (1920 x 1080) on a fresh data folder holding an account, logs in
# with xdotool, and for each case (the lake map and the sea map, at the
# smallest window 1100 x 650 and at the whole screen, and the lake map while
# the fish button's cooldown ring runs) reads the process's user and system
# time from /proc/<pid>/stat before and after SECONDS seconds untouched.
#
#   scripts/idle-cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build-rel, 10)
#
# BUILD_DIR holds a build of the `brinecrest` target (Release for numbers
# worth comparing). With BCR_IDLE_SHOTS=<folder> a screenshot of each case is
# saved there. Needs xvfb-run, xdotool, python3 and ImageMagick's import.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-rel}"
seconds="${2:-10}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
client="$build/bin/brinecrest"
[ -x "$client" ] || { echo "no client at $client: build the brinecrest target first" >&2; exit 1; }

if [ -z "${BCR_IDLE_ON_XVFB:-}" ]; then
  BCR_IDLE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$build" "$seconds"
fi

passphrase="idle-secret"

# An account made by the library itself as a first run would make it, so the
# client starts at the returning player's passphrase question; with "sea" it
# also buys a motor boat, takes Aluminia as its home city and goes to sea.
makeAccount() {  # makeAccount FOLDER lake|sea
  BCR_DATA_DIR="$1" BCR_AUDIO=null python3 - "$build/bin/bcr_1_0.so" "$passphrase" "$2" <<'PYTHON'
import ctypes, sys, time
library = ctypes.CDLL(sys.argv[1])
def call(name, *args):
    function = getattr(library, name)
    function.restype = ctypes.c_char_p
    return function(*[a.encode() for a in args]).decode()
def ok(answer):
    return answer == "OK" or '"errorDescription":""' in answer
if not ok(call("M14", sys.argv[2], "idlecaptain")):
    sys.exit("the library did not make the account")
if sys.argv[3] == "sea":
    steps = [call("M23"), call("M24", "motor-boat", "1"), call("M26")]
    for _ in range(30):  # the boat arrives once the payment is seen
        if ok(call("M55", "AL")):
            break
        call("M15")
        time.sleep(1)
    if not all(ok(step) for step in steps) or not ok(call("M76", "2")):
        sys.exit("the library did not let the account go to sea")
PYTHON
}

# The colour of the screen's pixel at (x, y), as RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'; }
near() {  # near RRGGBB RRGGBB: every channel within 6
  local a=$1 b=$2 i d
  for i in 0 2 4; do
    d=$((16#${a:$i:2} - 16#${b:$i:2}))
    [ ${d#-} -le 6 ] || return 1
  done
}
waitUntil() {  # waitUntil SECONDS COMMAND...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}
shot() { if [ -n "${BCR_IDLE_SHOTS:-}" ]; then mkdir -p "$BCR_IDLE_SHOTS" && import -window root "$BCR_IDLE_SHOTS/$1.png"; fi; }
windowId() { xdotool search --onlyvisible --name '^BrineCrest [0-9]' 2>/dev/null | head -1; }
# The passphrase card (0x8FE8F7) left of its field, halfway down the window.
loginShown() { near "$(pixel $((width / 2 - 180)) $((height / 2)))" 8FE8F7; }
# The top bar's pale fill (0xE6F7FA) just above its lower edge.
mainShown() { near "$(pixel $((width / 2)) 136)" E6F7FA && near "$(pixel 8 136)" E6F7FA; }

# Starts the client on a fresh account and logs in; the window is 1100 x 650 at (0, 0).
startClient() {  # startClient lake|sea
  data="$(mktemp -d -t brinecrest-idle-XXXXXX)"
  makeAccount "$data" "$1"
  BCR_DATA_DIR="$data" SDL_AUDIODRIVER=dummy BCR_AUDIO=null QT_QPA_PLATFORM=xcb "$client" >/dev/null 2>&1 &
  pid=$!
  waitUntil 60 windowId >/dev/null || { echo "the client window never showed" >&2; exit 1; }
  window="$(windowId)"
  xdotool windowmove --sync "$window" 0 0
  width=1100 height=650
  waitUntil 60 loginShown || { shot "$1-no-login"; echo "the login dialog never showed" >&2; exit 1; }
  xdotool windowfocus --sync "$window" type --delay 20 "$passphrase"
  xdotool key Return
  waitUntil 60 mainShown || { shot "$1-no-main"; echo "the main layout never showed" >&2; exit 1; }
  xdotool mousemove 600 "$((height - 1))"  # the pointer rests on the map, off every button
}
stopClient() {
  kill -KILL "$pid" 2>/dev/null || true  # the sound layer catches SIGTERM
  wait "$pid" 2>/dev/null || true
  pid=""
  rm -rf "$data"
}

ticks=$(getconf CLK_TCK)
cpuTicks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# measure NAME: the share of one core the client took over `seconds` untouched.
measure() {
  sleep 3  # what the last step started (the map's load, a glide, a fade) ends first
  local before after
  before=$(cpuTicks)
  sleep "$seconds"
  after=$(cpuTicks)
  shot "${1// /-}"
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" -v n="$1" \
    'BEGIN { printf "%-34s %5.1f %%\n", n, 100 * d / t / s }'
}
resizeTo() {
  width=$1 height=$2
  xdotool windowsize --sync "$window" "$1" "$2" 2>/dev/null || xdotool windowsize "$window" "$1" "$2"
  xdotool mousemove 600 "$((height - 1))"
}

pid=""
trap 'if [ -n "$pid" ]; then stopClient; fi' EXIT

for place in lake sea; do
  startClient "$place"
  measure "$place map 1100x650"
  resizeTo 1920 1080
  measure "$place map 1920x1080"
  if [ "$place" = lake ]; then
    # the fish button (the top bar's first, at 63, 70) starts its 60 s ring
    xdotool mousemove 63 70 click 1 mousemove 600 "$((height - 1))"
    measure "lake map 1920x1080, fish ring"
  fi
  stopClient
done
