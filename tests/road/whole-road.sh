#!/usr/bin/env bash
# The whole road through the main window, as a user takes it: the real Folivant on a virtual X
# display with a window manager, driven only by clicks, drags and keys (xdotool), ended by closing
# its window. Each step is named as it passes; the files the program wrote are checked:
#  - a folder opened, a picture turned, grey, a line and a text drawn, saved and opened again;
#  - a text typed on a 300-dpi page, saved, and measured in the file against what was shown: as
#    large, in the same place, every word there;
#  - a callout aimed at the right edge of that page, saved: every word of it read back from the
#    file;
#  - two pictures selected in the list and dragged onto another folder: moved, both; the same
#    from the work root itself;
#  - a region of a scanned letter recognised through the region's menu into a text file;
#  - two pictures printed into a PDF file through the print dialog;
#  - the list's PDF export given a name without extension over that PDF: the question comes;
#  - a 12 MP photo cut short turned: the question comes, and Return keeps the file;
#  - the window closed: the program ends by itself with 0 (in the sanitizer build, after its
#    leak check).
# Screenshots of every step go into BUILD/whole-road/shots, kept and named when a step fails.
#
# Usage: tests/road/whole-road.sh [build folder] [display number]
# Without a display number it takes the first free one from 120 on.
# Needs: Xvfb, openbox, xdotool, xdpyinfo, ImageMagick, poppler-utils, tesseract.
# The clicks are placed for a 1600 x 1000 screen with the English texts.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for tool in Xvfb openbox xdotool xdpyinfo import convert identify pdfinfo pdfimages tesseract; do
  command -v "$tool" >/dev/null || { echo "whole-road: $tool is missing"; exit 2; }
done

scratch="$build/whole-road"
rm -rf "$scratch"
shots="$scratch/shots"
work="$scratch/root"
out="$scratch/out"
steplog="$build/test-logs/whole-road.log"
mkdir -p "$shots" "$work"/{Class1,Drag,Page,Scan,Target} "$scratch/writable" "$scratch/runtime" \
  "$out" "$scratch/bin" "$(dirname "$steplog")"
: > "$steplog"
chmod 700 "$scratch/runtime"
# English texts, so the clicks land where the English labels put the buttons.
printf '[Country]\r\nID=1\r\n' > "$scratch/writable/Language.ini"
# The program opens finished results with xdg-open: noted here instead.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.log"\n' "$scratch" > "$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"

font=$(fc-match -f '%{file}' 'DejaVu Sans:bold' 2>/dev/null || true)
# Two colourful pictures, so grey is plain to see.
convert -size 1600x1200 xc:'#3060c0' -fill '#f0e040' -draw 'rectangle 200,200 1400,1000' \
  -fill white -draw 'rectangle 600,500 1000,700' "$work/Class1/pic1.jpg"
convert -size 1200x1600 xc:'#40a040' -fill '#c03030' -draw 'circle 600,800 600,300' \
  "$work/Class1/pic2.jpg"
# An A4 page at 300 dpi as a camera or scanner writes it: green side edges and a blue line at
# y 1500, by which the shown page is measured.
convert -size 2480x3508 xc:white -fill '#20a020' -draw 'rectangle 0,0 29,3507' \
  -draw 'rectangle 2450,0 2479,3507' -fill '#2040d0' -draw 'rectangle 30,1500 2449,1511' \
  -units PixelsPerInch -density 300 -quality 92 "$work/Page/page300.jpg"
# A scanned letter for the recognition.
convert -size 1800x1200 xc:white ${font:+-font "$font"} -pointsize 110 -fill black \
  -annotate +150+400 'INVOICE 2024' -annotate +150+700 'TOTAL PAID' \
  -units PixelsPerInch -density 300 "$work/Scan/letter.png"
convert -size 800x600 xc:'#c08040' "$work/Drag/d1.jpg"
convert -size 800x600 xc:'#4080c0' "$work/Drag/d2.jpg"
# Pictures in the work root itself, r1 listed first.
convert -size 800x600 xc:'#80c040' "$work/r1.jpg"
convert -size 800x600 xc:'#c040a0' "$work/r2.jpg"
touch -d '-1 min' "$work/r2.jpg"

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# A display of its own: the first number from 120 on whose server starts here. A number taken by
# another run (its lock file) makes that server end at once.
xvfb=""
for n in ${2:-$(seq 120 199)}; do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    xdpyinfo -display ":$n" >/dev/null 2>&1 && break
    sleep 0.1
  done
  # The server answering must be ours: another run's that won the number holds its lock file.
  if kill -0 "$xvfb" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1 \
    && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb" ]; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$xvfb" ] || { echo "whole-road: no free display could be started"; exit 2; }
pids+=("$xvfb")

# The window manager gives dialogs the focus and closes windows as a user's close button does;
# without decorations the windows keep the places the clicks expect.
cat > "$scratch/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>
EOF
openbox --config-file "$scratch/openbox.xml" >"$scratch/openbox.log" 2>&1 &
openbox=$!
pids+=("$openbox")
# A desktop's window manager runs before its programs start. A window mapped while openbox is
# still starting can be left unmapped for good, so the program starts once openbox has taken the
# screen (it names its check window on the root).
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 1 100); do wm_ready && break; sleep 0.1; done
wm_ready || { echo "whole-road: openbox did not take the screen"; exit 2; }

step=0
shot() { step=$((step + 1)); import -window root "$shots/$(printf %02d "$step")-$1.png"; }
passed() { echo "whole-road: step passed: $*" | tee -a "$steplog"; }
fail() {
  shot failed || true
  echo "whole-road: FAILED: $*" | tee -a "$steplog"
  echo "whole-road: screenshots kept in $shots" | tee -a "$steplog"
  exit 1
}
# The pauses stretch by ROAD_PACE (the sanitizer build is slower), and each click waits until the
# screen has stopped changing.
pause() { sleep "$(awk -v s="$1" -v p="${ROAD_PACE:-1}" 'BEGIN { print s * p }')"; }
settle() {
  local last="" now
  for _ in $(seq 1 40); do
    now=$(import -window root rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.1
  done
}
click() { xdotool mousemove "$1" "$2" click 1; pause "${3:-0.7}"; settle; }
# until SECONDS COMMAND...: true once the command succeeds within the time.
until_ok() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq 1 "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# A private runtime and bus folder: another Folivant on this machine must not count as this
# one's first instance.
PATH="$scratch/bin:$PATH" XDG_RUNTIME_DIR="$scratch/runtime" ZELVO_BUS_FOLDER="$scratch/bus" \
  FOLIVANT_PROGRAM_FOLDER="$build/bin" FOLIVANT_WRITABLE_FOLDER="$scratch/writable" \
  ZELVO_REGISTRY_FILE="$scratch/registry.ini" \
  QT_QPA_PLATFORM=xcb "$build/bin/Folivant" "0||$work" >"$scratch/folivant.log" 2>&1 &
folivant=$!
pids+=("$folivant")

window=""
find_main() {
  local w
  # The English title: the script runs the program in English.
  for w in $(xdotool search --onlyvisible --class Folivant 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Document management" ] && { window=$w; return 0; }
  done
  return 1
}
# What stood in the way when the window did not come: the program, the window manager, and the
# program's windows whether mapped or not.
no_main_window() {
  {
    kill -0 "$folivant" 2>/dev/null && echo "Folivant is running" || echo "Folivant has ended"
    kill -0 "$openbox" 2>/dev/null && echo "openbox is running" || echo "openbox has ended"
    local w
    for w in $(xdotool search --class Folivant 2>/dev/null || true); do
      echo "window $w \"$(xdotool getwindowname "$w" 2>/dev/null)\": $(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ {print $3}')"
    done
    tail -n 20 "$scratch/folivant.log"
  } | sed 's/^/whole-road: /' | tee -a "$steplog"
  fail "the main window did not appear"
}
until_ok 60 find_main || no_main_window
# The other windows of the program that are shown: its questions and dialogs.
popups() { xdotool search --onlyvisible --class Folivant 2>/dev/null | grep -vx "$window" || true; }
has_popup() { [ -n "$(popups)" ]; }
no_popup() { [ -z "$(popups)" ]; }
popup_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$window"; }
# Waits for a question or dialog, or fails naming it.
expect_popup() { until_ok 30 has_popup || fail "$1 did not appear"; sleep 0.5; }
expect_gone() { until_ok 30 no_popup || fail "$1 stayed open"; sleep 0.3; }

until_ok 30 bash -c "[ \"\$(xdotool getwindowgeometry $window | awk '/Geometry/ {print \$2}')\" = 1600x1000 ]" \
  || fail "the main window is not maximised"
pause 1.5
shot started
passed "the program started, its main window maximised"

# The folder: open the work folder's branch, pick Class1; the list shows its two pictures.
xdotool mousemove 176 123 click --repeat 2 --delay 80 1
pause 0.8
click 181 145 1.5
shot folder
# Pick pic1 and turn it right: the file becomes portrait.
click 108 602 1.2
click 40 507 1.5
shot turned
until_ok 10 bash -c "[ \"\$(identify -format '%wx%h' '$work/Class1/pic1.jpg')\" = 1200x1600 ]" \
  || fail "pic1 is $(identify -format '%wx%h' "$work/Class1/pic1.jpg") after the turn, not 1200x1600"
passed "a picture turned in its file"

# The colour and annotation bars; grey on; a line; a text.
click 40 576 0.5
click 40 640 0.8
click 70 977 1.2
click 359 977 0.4
xdotool mousemove 691 346 mousedown 1 mousemove 800 346 mousemove 1000 346 \
  mousemove 1152 346 mouseup 1
pause 0.4
click 554 977 0.4
click 691 691 0.4
xdotool type --delay 40 "Hello"
pause 0.4
shot edited

# Save with Ctrl+S: replace the file (Yes), then the "saved" box.
xdotool key ctrl+s
expect_popup "the question whether to replace the picture"
shot overwrite-question
xdotool key Return
pause 1
expect_popup "the box that says the picture was saved"
shot saved
xdotool key Return
expect_gone "the saved box"

# The file carries the turn, the grey and the red marks.
fraction() { # of the picture's pixels within the distance of the colour
  convert "$1" -fuzz "$3" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean]' info:
}
red=$(fraction "$work/Class1/pic1.jpg" '#ff0000' 20%)
blue=$(fraction "$work/Class1/pic1.jpg" '#3060c0' 12%)
awk -v r="$red" 'BEGIN { exit !(r > 0.00002) }' || fail "no red marks in the saved picture ($red)"
awk -v b="$blue" 'BEGIN { exit !(b < 0.001) }' || fail "the saved picture is not grey ($blue blue)"
passed "grey, a line and a text saved into the picture"

# Open another picture and the edited one again: it shows what was saved. (A colour mode still
# on after the save asks once more; Escape answers No.)
click 108 557 1
until_ok 5 has_popup && { xdotool key Escape; expect_gone "the colour mode question"; }
click 108 579 1.2
until_ok 3 has_popup && { xdotool key Escape; expect_gone "the colour mode question"; }
shot reopened
passed "the saved picture opened again"

# Ctrl+S over the page's own file: replace it (Return on the question), then the saved box.
save_page() {
  xdotool key ctrl+s
  expect_popup "the question whether to replace the page"
  xdotool key Return
  pause 1
  expect_popup "the box that says the page was saved"
  xdotool key Return
  expect_gone "the saved box"
}

# --- A text on a 300-dpi page, measured in the saved file against what was shown. ---
click 175 189 1.5
until_ok 3 has_popup && { xdotool key Escape; expect_gone "a question on leaving the picture"; }
click 108 557 2
until_ok 3 has_popup && { xdotool key Escape; expect_gone "a question on leaving the picture"; }
click 203 977 0.4 # the pointer tool first: the text tool is then switched on, not off
click 554 977 0.4
# The view's part of the screen, and where the page lies in it.
view="1350x870+240+75"
bbox() { # of the colour in a picture: width height x y
  convert "$1" ${2:+-crop "$2" +repage} -fuzz "$4" -fill black +opaque "$3" -fill white \
    -opaque "$3" -format '%@\n' info: | tr 'x+' '  '
}
shot page
read -r gw _ gx _ < <(bbox "$shots/$(printf %02d "$step")-page.png" "$view" '#20a020' 20%)
read -r _ _ _ by < <(bbox "$shots/$(printf %02d "$step")-page.png" "$view" '#2040d0' 20%)
[ "${gw:-0}" -gt 200 ] && [ "${by:-0}" -gt 0 ] || fail "the 300-dpi page is not shown whole across"
# Screen pixels per file pixel, and the file's origin on the screen.
scale=$(awk -v w="$gw" 'BEGIN { print w / 2480 }')
x0=$(awk -v x="$gx" 'BEGIN { print 240 + x }')
y0=$(awk -v y="$by" -v s="$scale" 'BEGIN { print 75 + y - 1500 * s }')
click $((240 + gx + 150)) $((75 + by + 60)) 0.6
text="Good work, Tom!"
xdotool type --delay 40 "$text"
pause 0.8
shot text-typed
read -r sw sh sx sy < <(bbox "$shots/$(printf %02d "$step")-text-typed.png" "$view" '#ff0000' 30%)
[ "${sw:-0}" -gt 40 ] || fail "the typed text is not shown"
save_page
shot text-saved
page="$work/Page/page300.jpg"
[ "$(identify -format '%w %h %x' "$page")" = "2480 3508 300" ] \
  || fail "the page is $(identify -format '%w x %h at %x dpi' "$page") after the save"
read -r fw fh fx fy < <(bbox "$page" "" '#ff0000' 30%)
# What was shown, in file pixels; a few screen pixels of difference are allowed.
verdict=$(awk -v s="$scale" -v x0="$x0" -v y0="$y0" -v sw="$sw" -v sh="$sh" \
  -v sx="$((240 + sx))" -v sy="$((75 + sy))" -v fw="$fw" -v fh="$fh" -v fx="$fx" -v fy="$fy" '
  function off(a, b) { d = a - b; return d < 0 ? -d : d }
  BEGIN {
    ew = sw / s; eh = sh / s; ex = (sx - x0) / s; ey = (sy - y0) / s; tol = 4 / s
    printf "shown %dx%d at %d,%d; file %dx%d at %d,%d (file pixels, within %d)", ew, eh, ex, ey, fw, fh, fx, fy, tol
    ok = off(fw, ew) <= tol && off(fh, eh) <= tol && off(fx, ex) <= tol && off(fy, ey) <= tol
    print ok ? " ok" : " differ"
  }')
echo "whole-road: text on the 300-dpi page: $verdict" | tee -a "$steplog"
[[ "$verdict" == *" ok" ]] || fail "the saved text is not the shown text: $verdict"
# The last word: ink where it was shown, in its last fifth.
lastx=$(awk -v s="$scale" -v x0="$x0" -v sx="$((240 + sx))" -v sw="$sw" \
  'BEGIN { printf "%d", (sx + 0.8 * sw - x0) / s }')
lastw=$(awk -v s="$scale" -v sw="$sw" 'BEGIN { printf "%d", 0.2 * sw / s }')
ink=$(convert "$page" -crop "${lastw}x${fh}+${lastx}+${fy}" +repage -fuzz 30% -fill black \
  +opaque '#ff0000' -fill white -opaque '#ff0000' -format '%[fx:mean]' info:)
awk -v i="$ink" 'BEGIN { exit !(i > 0.04) }' || fail "the last word of \"$text\" is missing in the file ($ink)"
passed "\"$text\" on a 300-dpi page saved as shown, every word"

# --- A callout aimed at the right edge of the 300-dpi page: every word in the file. ---
# Its text box goes up and to the right of the point where that fits; here that would be off the
# page, so it must go to the left. The words are read back from the saved file.
click 203 977 0.4
click 592 977 0.4 # the text with a leader arrow
# Near the view's lower edge, below the text of the step before: the page opens at its top.
aimx=$(awk -v x0="$x0" -v s="$scale" 'BEGIN { printf "%d", x0 + 2400 * s }')
aimy=900
aimrow=$(awk -v y0="$y0" -v s="$scale" -v y="$aimy" 'BEGIN { printf "%d", (y - y0) / s }')
[ "$aimrow" -gt 1950 ] && [ "$aimrow" -lt 3400 ] \
  || fail "the callout's place is not below the text on the page (row $aimrow)"
click "$aimx" "$aimy" 0.6
callout="Checked by Anna"
xdotool type --delay 40 "$callout"
pause 0.8
shot callout-typed
save_page
shot callout-saved
# The callout's line of text, read from below the text of the step before, where only the callout is: the
# top rows of its red ink, as tall as the text above, which was typed in the same font.
convert "$page" -crop 2480x1760+0+1748 +repage "$scratch/callout-half.png"
read -r cw _ cx cy < <(bbox "$scratch/callout-half.png" "" '#ff0000' 30%)
[ "${cw:-0}" -gt 100 ] || fail "no callout text in the saved page (its red ink is ${cw:-0} pixels wide)"
convert "$scratch/callout-half.png" -crop "$((cw + 40))x$((fh + 30))+$((cx - 20))+$((cy - 15))" +repage \
  "$scratch/callout.png"
read_back=$(tesseract "$scratch/callout.png" - 2>/dev/null | tr '\n' ' ')
for word in $callout; do
  [[ " $read_back " == *" $word"* ]] || fail "the callout's word \"$word\" is not in the saved page (read: $read_back)"
done
passed "a callout at the right edge of a 300-dpi page saved with every word: $read_back"

# --- Two pictures dragged from the list onto another folder: both moved. ---
# drag_two_onto_target ROW SHOT FOLDER NAME...: the folder at the tree's row ROW is opened, its
# first two pictures picked (a click, a Ctrl+click) and dragged onto Target; then each NAME is in
# Target and no longer in FOLDER.
drag_two_onto_target() {
  local row=$1 name=$2 from=$3
  shift 3
  click 175 "$row" 1.5
  until_ok 3 has_popup && { xdotool key Escape; expect_gone "a question on leaving the picture"; }
  click 108 557 0.8
  xdotool mousemove 108 579 keydown ctrl click 1 keyup ctrl
  pause 0.8
  shot "$name-selected"
  xdotool mousemove 108 579 mousedown 1
  for p in "112 570" "125 540" "140 450" "160 330" "172 260" "175 240" "175 233"; do
    # shellcheck disable=SC2086
    xdotool mousemove $p
    pause 0.15
  done
  pause 0.4
  xdotool mouseup 1
  moved() {
    local n
    for n in "$@"; do [ -f "$work/Target/$n" ] && [ ! -e "$from/$n" ] || return 1; done
  }
  until_ok 15 moved "$@" || true
  pause 0.5
  shot "$name-dragged"
  moved "$@" || fail "the drag left $(ls -p "$from" | grep -v / | tr '\n' ' ')in the source and put $(ls "$work/Target" | tr '\n' ' ')in the target"
}
drag_two_onto_target 167 two "$work/Drag" d1.jpg d2.jpg
passed "two pictures dragged onto a folder: both moved"

# --- The same from the work root itself, whose entries the list spells "<root>//name". ---
drag_two_onto_target 123 root "$work" r1.jpg r2.jpg
passed "two pictures dragged from the work root onto a folder: both moved"

# --- A region of a scanned letter recognised through the region's menu. ---
click 175 211 1.5
click 108 557 1.5
click 40 184 0.6 # select
xdotool mousemove 484 330 mousedown 1 mousemove 600 380 mousemove 900 420 mousemove 1005 430 \
  mouseup 1
pause 0.6
xdotool mousemove 700 380 click 3
pause 0.8
shot region-menu
click 730 412 1 # "识别选区"
expect_popup "the dialog for the recognition result"
xdotool type --delay 15 "$out/region.txt"
pause 0.3
shot region-result-name
xdotool key Return
until_ok 120 test -s "$out/region.txt" || fail "no recognition result was written"
until_ok 30 no_popup || true
shot recognised
grep -q 'INVOICE' "$out/region.txt" && grep -q '2024' "$out/region.txt" \
  || fail "the region was recognised as: $(tr '\n' ' ' < "$out/region.txt")"
! grep -q 'TOTAL' "$out/region.txt" || fail "the recognition went beyond the region"
until_ok 10 grep -q "region.txt" "$scratch/opened.log" || fail "the result was not opened"
passed "a region recognised: $(head -n1 "$out/region.txt")"

# --- The export page: two pictures printed into a PDF file. ---
click 234 35 1.2
click 202 145 1.5
click 128 580 0.8
xdotool mousemove 128 602 keydown ctrl click 1 keyup ctrl
pause 0.8
click 51 311 1
expect_popup "the print dialog"
shot print-dialog
xdotool key alt+n
pause 0.3
xdotool key End # "Print to File (PDF)" stands last
pause 0.5
xdotool key alt+f
pause 0.2
xdotool key ctrl+a
xdotool type --delay 15 "$out/two.pdf"
pause 0.3
shot print-to-file
xdotool key Return
until_ok 60 test -s "$out/two.pdf" || fail "nothing was printed into $out/two.pdf"
until_ok 30 no_popup || true
pause 1
shot printed
pages=$(pdfinfo "$out/two.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = "2" ] || fail "the PDF has ${pages:-no} pages, not 2"
images=$(pdfimages -list "$out/two.pdf" | awk 'NR > 2 && $3 == "image" {print $4 "x" $5}' | sort | uniq -c | awk '{print $1 " " $2}')
[ "$images" = "2 1200x1600" ] || fail "the PDF pictures are: $images"
passed "two pictures printed into a PDF file"

# --- The list's PDF export, a name typed without extension over that PDF: the question. ---
printed=$(md5sum < "$out/two.pdf")
xdotool mousemove 128 602 click 3
pause 0.8
shot list-menu
click 208 700 1 # "Export as PDF file"
expect_popup "the PDF export's save dialog"
xdotool type --delay 15 "$out/two"
pause 0.3
xdotool key Return
pause 1
small_question() {
  local w
  for w in $(popups); do
    xdotool getwindowgeometry "$w" | awk '/Geometry/ { split($2, g, "x"); exit !(g[2] < 200) }' && return 0
  done
  return 1
}
until_ok 10 small_question || fail "no question before replacing two.pdf"
shot replace-question
[ "$(md5sum < "$out/two.pdf")" = "$printed" ] || fail "two.pdf was replaced before the question"
xdotool key alt+y
until_ok 60 bash -c "[ \"\$(md5sum < '$out/two.pdf')\" != '$printed' ]" || fail "Yes did not replace two.pdf"
expect_popup "the box that says the PDF was written"
shot exported
xdotool key Return
expect_gone "the export's box"
[ "$(pdfinfo "$out/two.pdf" | awk '/^Pages:/ {print $2}')" = "2" ] || fail "the exported PDF is not two pages"
[ ! -e "$out/two" ] || fail "a file without extension was written"
passed "a name without extension over an existing PDF: asked first, replaced on Yes"

# --- A 12 MP photo cut short (a copy still writing it): the turn asks, Return keeps the file. ---
convert -size 4000x3000 gradient:'#d8d0b8'-'#806850' -fill '#203060' \
  -draw 'rectangle 400,500 3600,700' -draw 'rectangle 400,1300 3600,1500' \
  -draw 'rectangle 400,2100 3600,2300' -attenuate 0.3 +noise Gaussian -quality 90 "$scratch/photo.jpg"
cut_size=$(($(stat -c %s "$scratch/photo.jpg") * 3 / 5))
head -c "$cut_size" "$scratch/photo.jpg" > "$work/Class1/photo copied.jpg"
cut_sum=$(md5sum < "$work/Class1/photo copied.jpg")
click 202 145 1.5 # Class1 again: the list shows the new file first, by its name
click 128 581 1.5
expect_popup "the notice that the picture was read incomplete"
shot cut-notice
xdotool key Return
expect_gone "the incomplete-picture notice"
click 51 438 1 # turn right
expect_popup "the question before a picture read incomplete replaces its file"
shot cut-turn-question
xdotool key Return
expect_gone "the incomplete-picture question"
shot cut-kept
[ "$(md5sum < "$work/Class1/photo copied.jpg")" = "$cut_sum" ] \
  || fail "the turn replaced the picture cut short"
passed "a picture cut short turned: asked first, Return kept the file as it was"

# --- Closing the window ends the program. ---
kill -0 "$folivant" 2>/dev/null || fail "Folivant is gone"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
ended() { ! kill -0 "$folivant" 2>/dev/null; }
if ! until_ok 60 ended; then
  shot closing
  has_popup && fail "closing the window asked a question"
  fail "Folivant did not end after its window was closed"
fi
status=0
wait "$folivant" || status=$?
[ "$status" -eq 0 ] || { tail -n 40 "$scratch/folivant.log"; fail "Folivant ended with $status"; }
passed "the window closed: the program ended with 0"

echo "whole-road: passed ($step screenshots in $shots)" | tee -a "$steplog"
