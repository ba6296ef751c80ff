#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and only
# those that are missing (quick when everything is there).
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb openbox xterm xdotool x11-xkb-utils x11-utils xauth xkb-data
  libx11-dev libxtst-dev libxi-dev libxkbcommon-dev libxss-dev trayer xclip dbus-daemon
  libicu-dev  # Unicode character names in the character-code add-on
  python3
  # databases: SQLite and ODBC through Qt SQL, the ODBC drivers for SQLite and MDB files,
  # FreeXL for .xls workbooks, xlwt to write the spreadsheet fixtures
  libqt6sql6-sqlite libqt6sql6-odbc unixodbc unixodbc-dev libsqliteodbc odbc-mdbtools
  libfreexl-dev sqlite3 python3-xlwt
  chromium  # a browser's text area is one of the typing targets of the end-to-end tests
  # printing: libcups for the default printer (QtPrintSupport comes with qt6-base-dev), the
  # fonts that stand in for Arial, Courier New and Times New Roman; the tests run a private
  # CUPS scheduler with a cups-pdf queue and read PDFs with poppler-utils
  libcups2-dev fonts-liberation cups printer-driver-cups-pdf poppler-utils
  # media: libsndfile, FluidSynth with a General MIDI sound font, libcdio with cd-paranoia,
  # the PulseAudio client library; the tests run a private PulseAudio server and record it
  libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont libcdio-dev libcdio-cdda-dev
  libcdio-paranoia-dev libpulse-dev pulseaudio pulseaudio-utils
  # installing and packaging: man pages from scdoc, the menu entry's and the metainfo's
  # validators, the Debian package tools (dpkg-shlibdeps, lintian), Qt's own translations
  scdoc desktop-file-utils appstream dpkg-dev lintian qt6-translations-l10n
)
# Optional: clang and the libFuzzer runtime, only for the fuzz harnesses (fuzz/run.sh
# passes --fuzz); the normal build does not need them.
fuzz_packages=(clang libclang-rt-14-dev)
if [ "${1:-}" = --fuzz ]; then
  packages+=("${fuzz_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
