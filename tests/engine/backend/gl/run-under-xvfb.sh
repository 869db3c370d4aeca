#!/usr/bin/env bash
# Runs a window test program on a virtual X display with Mesa's software renderer (llvmpipe),
# so it draws the same pixels on any machine. Exits 77, which CTest reports as skipped, when
# Xvfb is not installed (scripts/setup installs it).
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "window test skipped: Xvfb is not installed (scripts/setup installs xvfb and xauth)"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
# -noreset: each test opens and closes its own window; without it the server resets when its
# last client leaves, and the next test's connection can land in the middle of that reset.
exec xvfb-run -a -s "-screen 0 1024x1024x24 -noreset" "$@"
