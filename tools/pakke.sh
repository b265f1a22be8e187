#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavlevirke's Debian package and checks it with lintian.
#
#   tools/pakke.sh            → build-pakke/tavlevirke_<version>_<arch>.deb
#
# A build of its own (build-pakke/) for /usr, with Debian's compiler and linker flags
# (dpkg-buildflags: hardening, optimisation), installed and packed by CPack; its dependencies
# come from the binaries (dpkg-shlibdeps) plus what the program loads by name (cmake/Pakke.cmake).
# Install it with `sudo apt install ./build-pakke/tavlevirke_*.deb`, remove it with
# `sudo apt remove tavlevirke`.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
for p in dpkg-dev lintian file; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "$p"
  fi
done

build=build-pakke
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
      -DTAVLEVIRKE_TESTS=OFF -DTAVLEVIRKE_BENCH=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/tavlevirke_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tavlevirke_*.deb)

echo "Pakke: $deb ($(du -h "$deb" | cut -f1), installeret $(dpkg-deb -f "$deb" Installed-Size) KiB)"
dpkg-deb -f "$deb" Depends Recommends Suggests | sed 's/^/  /'
# Errors and warnings are shown; the notes (I:) are counted by tag.
rapport=$(lintian --fail-on none --display-info "$deb" 2>/dev/null)
echo "lintian:"
echo "$rapport" | grep -E '^(E|W):' | sed 's/^/  /' || true
echo "$rapport" | grep -E '^I:' | sed 's/ \[.*//' | sort | uniq -c | sed 's/^/  /' || true
if echo "$rapport" | grep -q '^E:'; then echo "lintian fandt fejl"; exit 1; fi
echo "lintian: ingen fejl"
