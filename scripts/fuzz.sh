#!/usr/bin/env bash
# Runs a fuzz target of the fuzz preset for a while over its seeds:
#     scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#     scripts/fuzz.sh all SECONDS [libFuzzer options...]     every target in turn, SECONDS each
# TARGET is a source name in fuzz/ (saved_record, settings, ...); fuzz/TARGET.dict, where there is one,
# lists words its inputs are made of. Build first:
#     cmake --preset fuzz && cmake --build --preset fuzz --target vellicor_fuzz
# The seeds in fuzz/corpus/TARGET stay as they are; what the run learns goes to build/fuzz/corpus/TARGET,
# so a later run starts from there. An input that crashes or breaks a check is kept in
# build/fuzz/findings/TARGET/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -ge 2 ]] || { echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2; exit 2; }
target=$1
seconds=$2
shift 2
programs=build/fuzz/fuzz

if [[ $target == all ]]; then
    status=0
    for program in "$programs"/fuzz_*; do
        "$0" "${program##*/fuzz_}" "$seconds" "$@" || status=1
    done
    exit $status
fi

program=$programs/fuzz_$target
[[ -x $program ]] || { echo "error: no fuzz target $program (build the fuzz preset)" >&2; exit 2; }
work=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$work" "$findings"
dictionary=()
[[ -f fuzz/$target.dict ]] && dictionary=(-dict="fuzz/$target.dict")
echo "fuzzing $target for ${seconds}s"
scratch=$(mktemp -d "$([[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vellicor-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dictionary[@]}" "$@" "$work" "fuzz/corpus/$target" 2>"$findings/last-run.log" || {
    tail -n 60 "$findings/last-run.log" >&2
    exit 1
}
grep -E '^stat::number_of_executed_units|^Done' "$findings/last-run.log" || true
