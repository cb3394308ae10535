#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of a build folder as a distribution checks it: lintian reports no error and
# no hardening-no-* tag, and the package carries its licence as a machine-readable copyright
# file. Prints lintian's report either way.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
debs=("$build"/merlin_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "check-package: expected one merlin_*.deb in $build, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}
report=$(lintian --no-cfg --display-info "$deb" 2>&1) || true
[ -z "$report" ] || printf '%s\n' "$report"
status=0
if grep -E '^E: ' <<<"$report" >/dev/null; then
    echo "check-package: lintian reports errors in $deb" >&2
    status=1
fi
if grep -E '^[A-Z]: .*hardening-no-' <<<"$report" >/dev/null; then
    echo "check-package: $deb misses hardening" >&2
    status=1
fi
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/merlin/copyright 2>/dev/null) ||
    copyright=""
if ! grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    <<<"$copyright"; then
    echo "check-package: $deb has no machine-readable copyright file" >&2
    status=1
fi
[ $status -ne 0 ] || echo "check-package: $deb passes"
exit $status
