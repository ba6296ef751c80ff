#!/usr/bin/env bash
# Builds the Debian package build-pkg/tippomatic_VERSION_ARCH.deb from the build in
# build/ (stripped; its library dependencies computed by dpkg-shlibdeps) and checks it
# with lintian. Install it with: apt-get install ./build-pkg/tippomatic_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
rm -rf build-pkg
cpack --config build/CPackConfig.cmake -B build-pkg >/dev/null
rm -rf build-pkg/_CPack_Packages
deb=$(ls build-pkg/tippomatic_*.deb)
# Errors fail the package; warnings are shown.
lintian --fail-on error "$deb"
echo "$deb: $(du -k "$deb" | cut -f1) KB"
dpkg-deb --field "$deb" Depends
