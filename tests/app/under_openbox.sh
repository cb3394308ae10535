#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an X server of its own with openbox managing it: a window manager maps
# and activates windows late and on its own terms, which shows focus faults a bare server hides.
#   under_openbox.sh PROGRAM [ARGUMENTS...]
set -u
. "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb 1280x1024
start_openbox || exit 1
export QT_XCB_GL_INTEGRATION=none
"$@"
