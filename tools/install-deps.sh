#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tavlevirke needs to build, run and test, when any is missing.
# Quiet and quick when everything is there already.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-declarative-dev libqscintilla2-qt6-dev qt6-image-formats-plugins qt6-l10n-tools libgl-dev
  breeze-icon-theme qt6-translations-l10n
  xvfb xauth curl
  libbenchmark-dev
  libcurl4-openssl-dev qtkeychain-qt6-dev
  libssl-dev
  libhunspell-dev hunspell-da hunspell-en-us
  python3-pyftpdlib python3-openssl openssl openssh-server openssh-client poppler-utils desktop-file-utils appstream groff-base ripgrep
)
# The HTML validator in the tests runs on Java; any runtime already installed will do.
if ! command -v java >/dev/null 2>&1; then
  PACKAGES+=(default-jre-headless)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installerer: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The pinned HTML validator (tools/validator): the program's "Valider (W3C)" runs it, and the
# tests check the generators' markup with it. Its install script would fetch a second Java,
# so scripts stay off. Without npm the package is fetched from the npm registry as the lock
# file names it and checked against the lock file's hash. Without it, validation says so and
# its tests are skipped, so no failure here.
validator="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/validator"
jar="$validator/node_modules/vnu-jar/build/dist/vnu.jar"
if [ ! -f "$jar" ]; then
  if command -v npm >/dev/null 2>&1; then
    npm ci --prefix "$validator" --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null 2>&1 || true
  fi
  if [ ! -f "$jar" ] && command -v curl >/dev/null 2>&1; then
    lock="$validator/package-lock.json"
    version=$(grep -A2 '"node_modules/vnu-jar"' "$lock" | sed -n 's/.*"version": "\(.*\)".*/\1/p')
    url="https://registry.npmjs.org/vnu-jar/-/vnu-jar-$version.tgz"
    want=$(grep -A4 '"node_modules/vnu-jar"' "$lock" | sed -n 's/.*"integrity": "sha512-\(.*\)".*/\1/p')
    tmp=$(mktemp -d)
    if curl -fsSL -o "$tmp/vnu.tgz" "$url" \
       && [ "$(openssl dgst -sha512 -binary "$tmp/vnu.tgz" | base64 -w0)" = "$want" ] \
       && tar -xzf "$tmp/vnu.tgz" -C "$tmp" package/build/dist/vnu.jar; then
      mkdir -p "$(dirname "$jar")"
      mv "$tmp/package/build/dist/vnu.jar" "$jar"
    fi
    rm -rf "$tmp"
  fi
  [ -f "$jar" ] || echo "W3C-validatoren kunne ikke hentes (tools/validator); validering og testen af den springes over."
fi
