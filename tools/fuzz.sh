#!/usr/bin/env bash
# Runs every fuzzer of the sanitizer build for the given number of seconds, seeded from fuzz/seeds/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."

for source in fuzz/*Fuzzer.cpp; do
    name=$(basename "$source" .cpp)
    work=build-sanitize/fuzz/$name
    folders=("$work/corpus")
    [ ! -d "fuzz/seeds/$name" ] || folders+=("fuzz/seeds/$name")
    mkdir -p "$work/corpus"
    if ! "build-sanitize/bin/$name" -max_total_time="${1:-60}" -timeout=10 -malloc_limit_mb=256 -close_fd_mask=2 \
        -artifact_prefix="$work/" "${folders[@]}" >"$work/log" 2>&1; then
        tail -n 60 "$work/log"
        exit 1
    fi
    echo "$name: $(grep '^Done' "$work/log")"
done
