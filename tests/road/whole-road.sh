#!/usr/bin/env bash
# The whole road through the main window, as a user takes it: the real Folivant on a virtual
# X display, driven only by clicks and keys (xdotool). It opens a folder, picks a picture, turns
# it, switches grey on, draws a line and a text, saves, opens the picture again, and prints two
# pictures into a PDF file; then it checks the files. Screenshots of every step go into a scratch
# folder outside the tree, named at the end.
#
# Usage: tests/road/whole-road.sh [build folder] [display number]
# Needs: Xvfb, xdotool, ImageMagick (import, convert), poppler-utils (pdfinfo, pdfimages).
# The clicks are placed for a 1600 x 1000 screen with the English texts.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
display=":${2:-56}"
for tool in Xvfb xdotool import convert pdfinfo pdfimages; do
  command -v "$tool" >/dev/null || { echo "whole-road: $tool is missing"; exit 2; }
done

scratch=$(mktemp -d /tmp/whole-road.XXXXXX)
shots="$scratch/shots"
work="$scratch/root"
mkdir -p "$shots" "$work/Class1" "$scratch/writable" "$scratch/runtime" "$scratch/out"
chmod 700 "$scratch/runtime"
# English texts, so the clicks land where the English labels put the buttons.
printf '[Country]\r\nID=1\r\n' > "$scratch/writable/Language.ini"

# Two colourful pictures, so grey is plain to see.
convert -size 1600x1200 xc:'#3060c0' -fill '#f0e040' -draw 'rectangle 200,200 1400,1000' \
  -fill white -draw 'rectangle 600,500 1000,700' "$work/Class1/pic1.jpg"
convert -size 1200x1600 xc:'#40a040' -fill '#c03030' -draw 'circle 600,800 600,300' \
  "$work/Class1/pic2.jpg"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

if [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; then
  echo "whole-road: display $display is taken; name a free one"
  exit 2
fi
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "${pids[0]}" 2>/dev/null || { echo "whole-road: Xvfb did not start"; exit 2; }

# A private runtime and bus folder: another Folivant on this machine must not count as this
# one's first instance.
XDG_RUNTIME_DIR="$scratch/runtime" ZELVO_BUS_FOLDER="$scratch/bus" \
  FOLIVANT_PROGRAM_FOLDER="$build/bin" FOLIVANT_WRITABLE_FOLDER="$scratch/writable" \
  ZELVO_REGISTRY_FILE="$scratch/registry.ini" \
  "$build/bin/Folivant" "0||$work" >"$scratch/folivant.log" 2>&1 &
pids+=($!)
folivant=$!

step=0
shot() { step=$((step + 1)); import -window root "$shots/$(printf %02d "$step")-$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }
fail() { shot failed; echo "whole-road: FAILED: $*"; echo "screenshots: $shots"; exit 1; }

window=""
for _ in $(seq 1 100); do
  for w in $(xdotool search --class Folivant 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "文档管理" ] && { window=$w; break; }
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
# No window manager runs on the virtual display, so the window is placed and sized here.
xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1000
sleep 1.5
shot started

# The folder: open the work folder's branch, pick Class1; the list shows its two pictures.
xdotool mousemove 176 123 click --repeat 2 --delay 80 1; sleep 0.8
click 181 145 1.5
shot folder
# Pick pic1 and turn it right: the file becomes portrait.
click 108 602 1.2
click 40 507 1.5
shot turned
size=$(identify -format '%wx%h' "$work/Class1/pic1.jpg")
[ "$size" = "1200x1600" ] || fail "pic1 is $size after the turn, not 1200x1600"

# The colour and annotation bars; grey on; a line; a text.
click 40 576 0.5
click 40 640 0.8
click 70 977 1.2
click 359 977 0.4
xdotool mousemove 691 346 mousedown 1 mousemove 800 346 mousemove 1000 346 \
  mousemove 1152 346 mouseup 1
sleep 0.4
click 554 977 0.4
click 691 691 0.4
xdotool type --delay 40 "Hello"
sleep 0.4
shot edited

# Save with Ctrl+S: replace the file (Yes), then the "saved" box.
xdotool key ctrl+s; sleep 1.2
shot overwrite-question
xdotool key Return; sleep 1.5
shot saved
xdotool key Return; sleep 0.8

# The file carries the turn, the grey and the red marks.
fraction() { # of the picture's pixels within the distance of the colour
  convert "$1" -fuzz "$3" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean]' info:
}
red=$(fraction "$work/Class1/pic1.jpg" '#ff0000' 20%)
blue=$(fraction "$work/Class1/pic1.jpg" '#3060c0' 12%)
awk -v r="$red" 'BEGIN { exit !(r > 0.00002) }' || fail "no red marks in the saved picture ($red)"
awk -v b="$blue" 'BEGIN { exit !(b < 0.001) }' || fail "the saved picture is not grey ($blue blue)"

# Open another picture and the edited one again: it shows what was saved. (A colour mode still
# on after the save asks once more; Escape answers No.)
click 108 557 1
xdotool key Escape; sleep 0.8
click 108 579 1.2
shot reopened

# Select both pictures, go to the export page and print them into a PDF file.
xdotool mousemove 108 557 keydown ctrl click 1 keyup ctrl; sleep 0.8
click 234 35 1
click 51 311 2
shot print-dialog
xdotool key alt+n; sleep 0.3
xdotool key End; sleep 0.5                 # "Print to File (PDF)" stands last
xdotool key alt+f; sleep 0.2
xdotool key ctrl+a
xdotool type --delay 15 "$scratch/out/two.pdf"
sleep 0.3
shot print-to-file
xdotool key Return
for _ in $(seq 1 100); do [ -s "$scratch/out/two.pdf" ] && break; sleep 0.2; done
sleep 1
shot printed

pages=$(pdfinfo "$scratch/out/two.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = "2" ] || fail "the PDF has ${pages:-no} pages, not 2"
images=$(pdfimages -list "$scratch/out/two.pdf" | awk 'NR > 2 && $3 == "image" {print $4 "x" $5}' | sort | uniq -c | awk '{print $1 " " $2}')
[ "$images" = "2 1200x1600" ] || fail "the PDF pictures are: $images"

kill -0 "$folivant" 2>/dev/null || fail "Folivant is gone"
echo "whole-road: passed"
echo "screenshots: $shots"
