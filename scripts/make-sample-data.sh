#!/usr/bin/env bash
# Generates the sample data tree into <run folder>/resource and packs it into
# <run folder>/kw_58-archive/kw_58.dat (copy it beside the game to run from the archive).
#   scripts/make-sample-data.sh <build folder> <run folder>
set -euo pipefail
build=$1
run=$2
mkdir -p "$run/resource"
if [ -x "$build/tools/sampledata/make_sample_data" ]; then
  "$build/tools/sampledata/make_sample_data" "$run/resource"
fi
if [ -x "$build/tools/archiver/kw_archiver" ]; then
  mkdir -p "$run/kw_58-archive"
  "$build/tools/archiver/kw_archiver" "$run/resource" "$run/kw_58-archive/kw_58.dat"
fi
