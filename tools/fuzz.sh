#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for a bounded time from its seed corpus. Usage: tools/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKESTRUN_FUZZ=ON -DKESTRUN_SHELL=OFF -DKESTRUN_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build build-fuzz -j "$(nproc)"

targets=(fuzz_text_to_number fuzz_format_number fuzz_amount_capitals fuzz_expression
         fuzz_headless_form fuzz_quote_file fuzz_section_query)

# One target's run: its seeds copied to a scratch folder (new inputs go there, so the committed
# seeds stay as they are), its log and exit status kept in build-fuzz/.
run_target() {
  local target=$1 work status=0
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$target/." "$work/" 2>/dev/null || true
  UBSAN_OPTIONS=halt_on_error=1 "build-fuzz/fuzz/$target" -max_total_time="$seconds" \
    -max_len=4096 -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$target-" "$work" >"build-fuzz/$target.log" 2>&1 || status=$?
  rm -rf "$work"
  echo "$status" >"build-fuzz/$target.status"
}

# The targets run side by side, one per core: each still has its whole time.
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n
    running=$((running - 1))
  fi
  echo "== $target for ${seconds}s"
  run_target "$target" &
  running=$((running + 1))
done
wait

passed=0
failed=()
for target in "${targets[@]}"; do
  echo "== $target"
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE|SUMMARY|==[0-9]+==ERROR)' \
    "build-fuzz/$target.log" || true
  status=$(cat "build-fuzz/$target.status")
  if [ "$status" -ne 0 ]; then
    tail -40 "build-fuzz/$target.log"
    echo "$target found a failure (exit $status); the input is in build-fuzz/"
    failed+=("$target")
  else
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ]
