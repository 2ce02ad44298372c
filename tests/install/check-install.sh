#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop finds
# there: both programs, the desktop entry and the software-centre description
# (valid, and naming each other, the program and its icon), every size of the
# three pictures in the hicolor theme at the size its folder says, and the
# manual pages, which must format without warnings, and hourbook-cli's shell
# completions. Then starts the installed program on a virtual screen and checks
# that its window carries the class the desktop entry promises, so that docks
# group the window with its entry.
# The module that prints PDF files must be where the program looks for it,
# PDF_MODULE_FROM_BIN from bin/.
# usage: check-install.sh BUILD_DIR PDF_MODULE_FROM_BIN
set -euo pipefail
build=$1
pdf_module=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }

app=org.hourbook.Hourbook
desktop=share/applications/$app.desktop
metainfo=share/metainfo/$app.metainfo.xml
for f in bin/hourbook bin/hourbook-cli; do
  [ -x "$prefix/$f" ] || fail "not installed as a program: $f"
done
for f in "$desktop" "$metainfo" share/man/man1/hourbook.1 share/man/man1/hourbook-cli.1; do need "$f"; done
# hourbook-cli's completions, where each shell looks for those of installed programs.
for f in share/bash-completion/completions/hourbook-cli share/zsh/vendor-completions/_hourbook-cli \
  share/fish/vendor_completions.d/hourbook-cli.fish; do need "$f"; done
[ -f "$prefix/bin/$pdf_module" ] || fail "the PDF print module is not installed where the program looks: bin/$pdf_module"

# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for icon in apps/$app status/$app-punched-in status/$app-punched-out; do
  need "share/icons/hicolor/scalable/$icon.svg"
  for size in 16 22 24 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x${size}/$icon.png
    need "$png"
    if [ -f "$prefix/$png" ] && [ "$(png_size "$prefix/$png")" != "${size}x${size}" ]; then
      fail "$png is $(png_size "$prefix/$png")"
    fi
  done
done

desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$prefix/$metainfo" > /dev/null || fail "appstreamcli validate $metainfo"

entry() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
[ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not an installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "Icon=$(entry Icon) is not installed"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$prefix/$metainfo" ||
  fail "the metainfo does not launch $app.desktop"
grep -q "<id>$app</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $app"

for page in hourbook hourbook-cli; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "$page.1 formats with warnings: $warnings"
done

# The main window's X11 class, as xwininfo shows it: "title": ("instance" "class").
# Its title is the program's name until the first start's message is answered.
config=$(mktemp -d)
log=$(mktemp)
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb xvfb-run -a dbus-run-session -- sh -c '
  "$1/bin/hourbook" & program=$!
  for _ in $(seq 600); do
    tree=$(xwininfo -root -tree)
    class=$(printf "%s\n" "$tree" | sed -n "s/.*\"Quorvel Hourbook\": (\"[^\"]*\" \"\([^\"]*\)\").*/\1/p" | head -n 1)
    [ -n "$class" ] && break
    sleep 0.1
  done
  kill "$program"
  echo "$class"' sh "$prefix" > "$log" 2> /dev/null || true
class=$(tail -n 1 "$log")
rm -rf "$config" "$log"
[ "$class" = "$(entry StartupWMClass)" ] || fail "the window's class is \"$class\", the desktop entry's StartupWMClass \"$(entry StartupWMClass)\""

[ "$failures" -eq 0 ] || exit 1
echo "installed files complete and valid"
