#!/usr/bin/env bash
# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Runs every benchmark side by side in one run, as the performance tables are measured: each
# Google Benchmark program in build/default/bin (5 repetitions, aggregates only; the panel's frames
# once, over the builds of each graph it makes itself), then the serve scripts in Benchmarks/ in
# headless chromium. Every program's output, the load average before and
# after it, the commit and the machine go to one folder, build/performance/<time>/, with a summary.
#
#   Tools/measure-performance.sh [--quick] [--only REGEX]
#
# --quick runs one repetition of each (a check that everything runs, not figures); --only runs the
# programs and scripts whose names match REGEX. Build first: cmake --preset default && cmake --build --preset default.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=5
only='.'
while [ $# -gt 0 ]; do
	case "$1" in
		--quick) repetitions=1; shift ;;
		--only) only=$2; shift 2 ;;
		*) echo "measure-performance: unknown option $1 (see the comment at the top of $0)" >&2; exit 2 ;;
	esac
done

bin=build/default/bin
if ! ls "$bin"/*Benchmark >/dev/null 2>&1; then
	echo "measure-performance: no benchmarks in $bin; build them first: cmake --preset default && cmake --build --preset default" >&2
	exit 2
fi

out=build/performance/$(date -u +%Y%m%dT%H%M%SZ)
mkdir -p "$out"
summary=$out/summary.md

load() { cut -d' ' -f1-3 /proc/loadavg; }

{
	echo "# Benchmark run $(date -u '+%Y-%m-%d %H:%M UTC')"
	echo
	echo "- commit: $(git rev-parse --short HEAD 2>/dev/null || echo unknown)$(git diff --quiet 2>/dev/null || echo ' (with uncommitted changes)')"
	echo "- machine: $(nproc) CPUs, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), $(uname -sr)"
	echo "- repetitions: $repetitions"
	echo
	echo "| program | load average before | after | seconds |"
	echo "|---|---|---|---|"
} > "$summary"

run() {
	local name=$1
	shift
	[[ $name =~ $only ]] || return 0
	local before start end
	before=$(load)
	start=$(date +%s)
	echo "== $name (load average $before)"
	if "$@" > "$out/$name.txt" 2> "$out/$name.err"; then
		:
	else
		echo "measure-performance: $name failed; see $out/$name.err" >&2
		echo "| $name | $before | failed | |" >> "$summary"
		return 0
	fi
	end=$(date +%s)
	echo "| $name | $before | $(load) | $((end - start)) |" >> "$summary"
}

# What a program needs beyond the repetitions: the panel's frames are measured over several builds
# of each graph by the program itself (its closing tables give the median and the spread over the
# builds), so it runs once; typing runs its million-character rows too.
extra_flags() {
	case "$1" in
		PanelFrameBenchmark) echo "--benchmark_repetitions=1" ;;
		LinearGrowthBenchmark) echo "--benchmark_repetitions=$repetitions --typing_1m=1" ;;
		*) echo "--benchmark_repetitions=$repetitions" ;;
	esac
}

for program in "$bin"/*Benchmark; do
	name=$(basename "$program")
	# shellcheck disable=SC2046
	run "$name" "$program" $(extra_flags "$name") --benchmark_report_aggregates_only=true \
		--benchmark_out="$out/$name.json" --benchmark_out_format=json
done

for script in Benchmarks/Serve*.js; do
	[ -e "$script" ] || continue
	name=$(basename "$script" .js)
	quick=()
	if [ "$repetitions" = 1 ]; then
		case "$name" in
			ServeLatency) quick=(--events 10) ;;
			ServeTyping) quick=(--lengths 16000) ;;
		esac
	fi
	run "$name" node "$script" --program "$bin/scrivlet" "${quick[@]}"
done

echo "measure-performance: outputs and summary in $out"
cat "$summary"
