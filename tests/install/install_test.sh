#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, moves the installation elsewhere, and checks
# what a user gets: the files in their places, brantel-cli converting a demo picture, the
# manual page, the menu entry, the AppStream file, the file types and the icons, and the
# desktop program finding its data on a virtual display with a fresh home.
#   install_test.sh BUILD_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
build=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d --tmpdir brantel-install.XXXXXX)
trap 'rm -rf "$root"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$root/staged" cmake --install "$build" --prefix /usr >/dev/null
# Nothing may depend on where the files were installed.
mv "$root/staged" "$root/relocated"
usr=$root/relocated/usr
share=$usr/share
program=$share/brantel

for file in bin/brantel bin/brantel-cli share/brantel/readme.txt share/brantel/ember.bmp \
    share/brantel/data/base.pal share/brantel/data/demo.vpl share/man/man1/brantel-cli.1.gz \
    share/applications/brantel.desktop share/icons/hicolor/scalable/apps/brantel.svg \
    share/mime/packages/brantel.xml; do
  [ -f "$usr/$file" ] || fail "$file was not installed"
done
metainfo=$(ls "$share"/metainfo/*.metainfo.xml) || fail "no AppStream file installed"

# Started from a folder that has a data/ of its own, which the program must not take.
cwd=$root/elsewhere
mkdir -p "$cwd/data" "$root/out"
cd "$cwd"

"$usr/bin/brantel-cli" convert --quiet -o "$root/out" --palette-dir "$program/data" \
  "$program/ember.bmp" || fail "brantel-cli convert failed"
# 96 x 64 pixels after the 1,078 bytes of headers and colour table.
[ "$(head -c 2 "$root/out/ember.bmp")" = BM ] || fail "the converted picture is no bitmap"
[ "$(stat -c %s "$root/out/ember.bmp")" = 7222 ] || fail "the converted picture has the wrong size"
# A fresh installation, with no settings yet, converts in the desktop program's first palette.
mkdir -p "$root/out/fresh"
XDG_CONFIG_HOME=$root/fresh-config "$usr/bin/brantel-cli" convert --quiet -o "$root/out/fresh" \
  "$program/ember.bmp" || fail "brantel-cli convert found no palette on a fresh installation"
cmp -s <(tail -c +55 "$root/out/fresh/ember.bmp" | head -c 1024) \
  <(tail -c +25 "$program/data/base.pal" | head -c 1024) \
  || fail "a fresh installation converts in another palette than base.pal"
"$usr/bin/brantel-cli" info "$program/ember.bmp" | grep '96 x 64' >/dev/null \
  || fail "brantel-cli info does not describe the demo picture"

page=$share/man/man1/brantel-cli.1.gz
# grep reads the whole page (see run_installed.sh on pipefail and an early exit).
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -- '--palette-dir' >/dev/null \
  || fail "the manual page does not describe the options"
warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"

desktop=$share/applications/brantel.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "menu entry: $report"
[ -z "$report" ] || fail "menu entry: $report"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "AppStream file: $report"

# Every file type the menu entry names is one that the file type database now knows, by
# the file names the game uses.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || fail "the file types were refused"
globs=$share/mime/globs2
grep -qx '40:application/x-corvane-palette:\*.pal' "$globs" || fail "no type for *.pal"
grep -qx '50:application/x-corvane-palette-list:\*.vpl' "$globs" || fail "no type for *.vpl"
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  [ -f "$share/mime/$type.xml" ] || fail "the menu entry names the unknown type $type"
done

for png in "$share"/icons/hicolor/*x*/apps/brantel.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep "PNG image data, ${size/x/ x }," >/dev/null \
    || fail "$png is not a $size PNG"
done

mkdir -p "$shots"
# The desktop's data folders hold the installation beside the system's, whose hicolor
# theme has the index the installed icon is found by.
HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_DIRS=$share:/usr/share \
  timeout 120 "$here/../support/virtual_display.sh" 1280x800x24 \
  "$here/run_installed.sh" "$usr/bin/brantel" "$shots/installed-preview.png"

settings=$root/home/.config/Brantel/Brantel.conf
for expected in "Source=$program" "PalDir=$program/data" "Palette=$program/data/base.pal" \
    "Dest=$root/home/Pictures/Brantel"; do
  grep -qxF "$expected" "$settings" || fail "the program did not keep $expected"
done
[ -d "$root/home/Pictures/Brantel" ] || fail "the default destination was not made"
echo "install test: screenshot in $shots/installed-preview.png"
