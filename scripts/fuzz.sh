#!/usr/bin/env bash
# Builds the fuzz targets of the file readers and of the pasted game's reader
# with clang's libFuzzer, AddressSanitizer and UBSan into fuzz-build/, and
# runs each for a bounded time (FUZZ_SECONDS, default 60). CI runs it
# (scripts/ci-checks.sh).
#
#   bash scripts/fuzz.sh            # every target, 60 s each
#   FUZZ_SECONDS=10 bash scripts/fuzz.sh savegame_fuzz
#
# Inputs that crash are left as fuzz-build/crash-* and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-dev cmake ninja-build

seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(ini_fuzz savegame_fuzz record_fuzz transcript_fuzz texture_fuzz); fi

cmake -S fuzz -B fuzz-build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build fuzz-build -j"$(nproc)" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  seeds="fuzz/seeds/${target%_fuzz}"
  corpus="fuzz-build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: ${seconds} s"
  # -rss_limit_mb keeps a runaway reader from taking the machine's memory.
  # The whole output goes to fuzz-build/<target>.log; the summary is shown.
  if (cd fuzz-build && "./$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
        "corpus/$target" "../$seeds" >"$target.log" 2>&1); then
    result="no crash"
  else
    result="FAILED (see fuzz-build/$target.log)"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|^SUMMARY|Test unit written' \
    "fuzz-build/$target.log" || true
  echo "$target: $result"
done
exit $status
