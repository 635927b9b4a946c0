#!/usr/bin/env bash
# Runs one fuzz harness for a short time over a seed corpus of the shipped data; any crash, leak or
# hang found fails the run, and the input that caused it is kept in WORK/artifacts/.
#   run_fuzz.sh HARNESS SECONDS MAX_BYTES WORK SEED_PATTERN...
# Seed files larger than MAX_BYTES are left out. FUZZ_SECONDS overrides SECONDS.
set -u
harness=$1
seconds=${FUZZ_SECONDS:-$2}
max_bytes=$3
work=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts" "$work/tmp"
# The harnesses' scratch files stay in the work folder.
export TMPDIR="$work/tmp"
for pattern in "$@"; do
  for file in $pattern; do
    [ -f "$file" ] || continue
    [ "$(stat -c %s "$file")" -le "$max_bytes" ] || continue
    cp "$file" "$work/seeds/$(basename "$(dirname "$file")")_$(basename "$file")"
  done
done
echo "fuzzing $(basename "$harness") for ${seconds}s from $(ls "$work/seeds" | wc -l) seed files"
exec "$harness" -max_total_time="$seconds" -max_len="$max_bytes" -timeout=25 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds"
