#!/usr/bin/env bash
# The README's remake command, run as written but writing into a scratch folder
# (KW_REFERENCE_DIR): it must remake every reference picture kept under tests/.
#   tests/scripts/remake-references-check.sh <build folder>
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$top"
KW_REFERENCE_DIR=$out scripts/remake-references.sh "$1"
missing=0
while read -r picture; do
  [ -s "$out/${picture#tests/}" ] || { echo "not remade: $picture"; missing=1; }
done < <(find tests -path '*/reference/*.png' | sort)
extra=$(cd "$out" && find . -name '*.png' | wc -l)
echo "remade $extra pictures"
exit $missing
