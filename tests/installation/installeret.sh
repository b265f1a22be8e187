#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: `cmake --install` into a temporary prefix gives a program that runs
# from that prefix alone. With the build and source folders hidden (a private mount namespace
# lays empty folders over them), it answers --help and --version without a display, refuses an
# unknown option with status 2, starts offscreen with a page, takes a second start's page and
# ends cleanly when the desktop asks it to. The desktop entry and the AppStream data validate.
#
#   installeret.sh CMAKE BUILD_DIR SOURCE_DIR
set -uo pipefail
cmake="$1"; build="$2"; source="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fejl=0
fail() { echo "FEJL: $*"; fejl=1; }

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FEJL: cmake --install"; exit 1; }

# What the prefix must hold.
for f in bin/tavlevirke share/tavlevirke/Dir/Html/AlleKoder.txt share/tavlevirke/Kontrol/axe.min.js \
         share/applications/dk.tavlevirke.Tavlevirke.desktop share/metainfo/dk.tavlevirke.Tavlevirke.metainfo.xml \
         share/icons/hicolor/scalable/apps/tavlevirke.svg share/man/man1/tavlevirke.1.gz \
         share/man/da/man1/tavlevirke.1.gz share/doc/tavlevirke/copyright share/tavlevirke-validator/vnustarter.java; do
  [ -e "$prefix/$f" ] || fail "$f mangler i det installerede"
done
web=$(find "$prefix/lib" -name '*tavlevirke_web.so' | head -n 1)
emmet=$(find "$prefix/lib" -name '*tavlevirke_emmet.so' | head -n 1)
[ -n "$web" ] && [ -n "$emmet" ] || fail "modulerne mangler under $prefix/lib"

# The desktop's tools accept the entry and the AppStream data; the manual pages render cleanly.
out=$(desktop-file-validate "$prefix/share/applications/dk.tavlevirke.Tavlevirke.desktop" 2>&1) || fail "desktop-file-validate: $out"
echo "$out" | grep -qE '(error|warning):' && fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/dk.tavlevirke.Tavlevirke.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
grep -q '<launchable type="desktop-id">dk.tavlevirke.Tavlevirke.desktop</launchable>' \
  "$prefix/share/metainfo/dk.tavlevirke.Tavlevirke.metainfo.xml" || fail "AppStream-data peger ikke på skrivebordsfilen"
for side in "$prefix/share/man/man1/tavlevirke.1.gz" "$prefix/share/man/da/man1/tavlevirke.1.gz"; do
  out=$(zcat "$side" | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 2>&1)
  [ -z "$out" ] || fail "manualsiden $side: $out"
done

# Runs a command with the build and source folders hidden, where the system allows it. It
# takes the place of the shell it runs in: call it in a subshell.
skjult=1
if unshare -rm true 2>/dev/null; then skjult=0; else echo "BEMÆRK: unshare er ikke tilladt her; mapperne skjules ikke"; fi
koer() {
  if [ $skjult = 0 ]; then
    exec unshare -rm sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' sh "$build" "$source" "$@"
  else
    exec "$@"
  fi
}
# The program's own surroundings, away from the real home.
export HOME="$tmp/hjem" XDG_RUNTIME_DIR="$tmp/run" TAVLEVIRKE_DIR="$tmp/programmappe"
export XDG_CONFIG_HOME="$tmp/hjem/.config" XDG_DATA_HOME="$tmp/hjem/.local/share"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# --help and --version without any display.
out=$(koer env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tavlevirke" --help 2>&1); rc=$?
[ $rc = 0 ] || fail "--help gav status $rc: $out"
echo "$out" | grep -q '^Brug: tavlevirke \[TILVALG\] \[FIL ...\]' || fail "--help: $out"
out=$(koer env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tavlevirke" --version 2>&1); rc=$?
[ $rc = 0 ] || fail "--version gav status $rc: $out"
echo "$out" | grep -q '^Tavlevirke [0-9]' || fail "--version: $out"
echo "$out" | grep -q 'GPL-3.0-or-later' || fail "--version nævner ikke licensen: $out"
# Everything it uses comes from the prefix.
echo "$out" | grep -qx "Data: $prefix/share/tavlevirke/" || fail "data ikke fra præfikset: $out"
echo "$out" | grep -qx "Browsermodul: $web" || fail "browsermodulet ikke fra præfikset: $out"
echo "$out" | grep -qx "Emmet-modul: $emmet" || fail "Emmet-modulet ikke fra præfikset: $out"
echo "$out" | grep -q "^Qt's danske tekster: /.*_da.qm$" || fail "Qt's danske tekster ikke fundet: $out"

# An unknown option: a Danish message, status 2, no window.
out=$(koer env -u DISPLAY "$prefix/bin/tavlevirke" --ukendt side.html 2>&1 >/dev/null); rc=$?
[ $rc = 2 ] || fail "ukendt tilvalg gav status $rc"
echo "$out" | grep -q 'ukendt tilvalg "--ukendt"' || fail "ukendt tilvalg: $out"

# Starts the installed program offscreen with the files given, waits until it listens for a
# second start, and sets pid.
start() {
  (koer "$prefix/bin/tavlevirke" "$@" >> "$tmp/program.log" 2>&1) &
  pid=$!
  for _ in $(seq 1 150); do
    kill -0 $pid 2>/dev/null || return 1
    ls "$XDG_RUNTIME_DIR"/tavlevirke/tavlevirke-* >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}
# Asks the program to end as the desktop does at logout; its status, or 124 when it did not end.
afslut() {
  kill -TERM $pid 2>/dev/null
  for _ in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then wait $pid; return $?; fi
    sleep 0.2
  done
  kill -KILL $pid 2>/dev/null
  return 124
}
export QT_QPA_PLATFORM=offscreen

# The first start makes the program folder from the installed data and keeps its settings.
start || fail "programmet startede ikke: $(cat "$tmp/program.log")"
afslut; rc=$?
[ $rc = 0 ] || fail "første start sluttede med status $rc: $(cat "$tmp/program.log")"
[ -f "$TAVLEVIRKE_DIR/Dir/Html/AlleKoder.txt" ] || fail "programmappen fik ikke de installerede data"
opt="$TAVLEVIRKE_DIR/Egenskaber/mainopt.txt"
[ -f "$opt" ] || fail "indstillingerne blev ikke gemt ved afslutningen"
# Line 17 of the settings: documents that close go into the recent files.
sed -i '17s/^0/1/' "$opt"

# Started with a page; a second start hands its page over; SIGTERM ends it cleanly, and the
# recent files show that both pages were open.
printf '<!DOCTYPE html>\n<title>En</title>\n<p>æøå</p>\n' > "$tmp/en.html"
printf '<!DOCTYPE html>\n<title>To</title>\n' > "$tmp/to.html"
start "$tmp/en.html" || fail "programmet startede ikke med en side: $(cat "$tmp/program.log")"
(koer "$prefix/bin/tavlevirke" "$tmp/to.html" >> "$tmp/program.log" 2>&1) \
  || fail "den anden start afleverede ikke sin fil: $(cat "$tmp/program.log")"
sleep 1
afslut; rc=$?
[ $rc = 0 ] || fail "programmet sluttede med status $rc: $(cat "$tmp/program.log")"
for side in en.html to.html; do
  grep -q "$side" "$TAVLEVIRKE_DIR/Egenskaber/reopen.txt" 2>/dev/null || fail "$side står ikke i de seneste filer"
done

[ $fejl = 0 ] && echo "OK: det installerede program kører fra $prefix alene"
exit $fejl
