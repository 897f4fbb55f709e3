#!/usr/bin/env bash
# Fails on any source that clang-format would change.
set -euo pipefail
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 100 -P 4 clang-format-14 --dry-run --Werror
