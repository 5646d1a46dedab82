#!/usr/bin/env bash
# Lays every drawn picture of a build out on one sheet, over the dialog card
# colour, so they can be looked at together:
#   native/resources/tools/contact_sheet.sh [build folder] [out.png]
set -euo pipefail
build="${1:-build-test}"
out="${2:-$build/resource_contact_sheet.png}"
pictures="$build/native/resources/generated/pictures"
mapfile -t files < <(cd "$pictures" && find . -name '*.png' | sed 's|^\./||' | sort)
args=()
for f in "${files[@]}"; do args+=(-label "$f" "$pictures/$f"); done
montage -background '#8FE8F7' -fill '#004A5B' -pointsize 9 "${args[@]}" \
  -tile 9x -geometry '150x150>+6+6' "$out"
echo "$out"
