#!/usr/bin/env bash
# Copies the pictures taken from the Tango icon theme (public domain) into the repository.
# Run by hand from the repository root; needs the Debian packages tango-icon-theme and
# librsvg2-bin. The build uses the committed files.
set -euo pipefail
tango=/usr/share/icons/Tango
main=folivant/picture
print=zelvoprint/Resources/pic
[ -d "$tango" ] || { echo "take-tango: install tango-icon-theme first" >&2; exit 1; }
[ -d "$main" ] || { echo "take-tango: run from the repository root" >&2; exit 1; }

# name in the program   Tango picture (32 x 32)
while read -r name source; do
  cp "$tango/$source" "$main/$name"
done <<'LIST'
imageproc.png   32x32/categories/applications-graphics.png
video.png       32x32/devices/camera-video.png
futouvedio.png  32x32/devices/camera-video.png
advance.png     32x32/categories/applications-system.png
save.png        32x32/actions/document-save.png
saveas.png      32x32/actions/document-save-as.png
print.png       32x32/actions/document-print.png
preview.png     32x32/actions/document-print-preview.png
delete.png      32x32/actions/edit-delete.png
clear.png       32x32/actions/edit-clear.png
copy.png        32x32/actions/edit-copy.png
E-mail.png      32x32/actions/mail-message-new.png
capture.png     32x32/devices/camera-photo.png
videorec.png    32x32/actions/media-record.png
srcrec.png      32x32/devices/video-display.png
about.png       32x32/apps/help-browser.png
font.png        32x32/apps/preferences-desktop-font.png
mark.png        32x32/apps/accessories-text-editor.png
paramset.png    32x32/categories/preferences-system.png
folder.png      24x24/places/folder.png
LIST

# The print tool's buttons are 40 x 40: its pictures are drawn from the scalable originals.
mkdir -p "$print"
while read -r name source; do
  rsvg-convert -w 48 -h 48 -o "$print/$name" "$tango/scalable/$source"
done <<'LIST'
printpreview.png  actions/document-print-preview.svg
pB_Scrn.png       actions/document-print-preview.svg
print.png         actions/document-print.svg
paramset.png      categories/preferences-system.svg
DnBar_scan.png    devices/camera-photo.svg
LIST
