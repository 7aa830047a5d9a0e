#!/usr/bin/env bash
# The checks CI runs after the README's test command, each in build folders
# of its own:
#
#   benchmarks the benchmarks and the contact sheets, built in build/ beside
#              the tests (the README's command leaves them out)
#   layering   no file includes a header of a layer above its own
#   asan       the whole suite built with AddressSanitizer + UBSan and with
#              warnings as errors (build-asan/); any report fails
#   noqt       the Qt-free configuration: game core, files, settings format
#              (build-noqt/)
#   windows    the Qt-free configuration cross-compiled with mingw-w64 and its
#              tests run under Wine (build-mingw/), with the settings format
#              compared against Wine's own private-profile functions
#   fuzz       every fuzz target for FUZZ_SECONDS (default 60) from the seeds
#              in fuzz/seeds (fuzz-build/)
#   package    the Debian package built (build-deb/, scripts/package.sh),
#              checked by lintian, installed on this machine with apt-get
#              (CI runs as root), its game started and looked at, and
#              removed again (tests/e2e/InstallPackage.sh)
#
#   bash scripts/ci-checks.sh              # every stage
#   bash scripts/ci-checks.sh noqt windows # just these
#
# Each stage prints its name and how long it took; every stage runs, and the
# script fails when any of them failed. JOBS sets the build's parallel jobs
# (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${JOBS:-$(nproc)}"

stages=("$@")
if ((${#stages[@]} == 0)); then stages=(install benchmarks layering asan noqt windows fuzz package); fi

# What the stages need beyond the project's own packages: clang and its
# fuzzing runtime, the Windows cross compiler, Wine, GoogleTest's source.
stage_install() {
  bash scripts/install-deps.sh &&
    bash scripts/install-deps.sh clang libclang-rt-dev g++-mingw-w64-x86-64-posix wine64 googletest
}

configure() { # build-dir, cmake arguments...
  local dir=$1
  shift
  mkdir -p "$dir"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1 \
    || { cat "$dir/configure.log"; return 1; }
}

stage_benchmarks() {
  cmake --build build -j"$jobs" --target benchmarks
}

stage_layering() {
  bash scripts/check-layers.sh
}

# Every sanitizer report also goes to a file, so that one from a program a
# test starts (the e2e test's game, the asset generator) fails the run even
# when its exit status is not looked at.
stage_asan() {
  local reports="$root/build-asan/sanitizer-reports"
  configure build-asan -DTRISK_SANITIZE=ON -DTRISK_WERROR=ON -DTRISK_BUILD_TESTS=ON -DTRISK_BUILD_BENCHMARKS=OFF || return 1
  rm -rf "$reports" && mkdir -p "$reports"
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
  local status=0
  cmake --build build-asan -j"$jobs" || status=$?
  if ((status == 0)); then
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" --timeout 900 || status=$?
  fi
  unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
  if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:"
    cat "$reports"/*
    status=1
  fi
  return $status
}

stage_noqt() {
  configure build-noqt -DTRISK_WITH_QT=OFF -DTRISK_WERROR=ON -DTRISK_BUILD_TESTS=ON -DTRISK_BUILD_BENCHMARKS=OFF &&
    cmake --build build-noqt -j"$jobs" &&
    ctest --test-dir build-noqt --output-on-failure --no-tests=error -j"$jobs" --timeout 300
}

# GoogleTest is built for Windows from the distribution's own source
# (package googletest), so nothing is downloaded.
stage_windows() {
  local toolchain="$root/cmake/mingw-w64-x86_64.cmake"
  local deps="$root/build-mingw/deps"
  mkdir -p build-mingw
  cmake -S /usr/src/googletest -B build-mingw/googletest -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$deps" >build-mingw/googletest.log 2>&1 || { cat build-mingw/googletest.log; return 1; }
  cmake --build build-mingw/googletest -j"$jobs" --target install >>build-mingw/googletest.log 2>&1 \
    || { cat build-mingw/googletest.log; return 1; }

  # A Wine prefix of the build's own. The first start sets it up and leaves
  # setup work running; once that has ended, one server is kept alive for
  # the whole stage, so each test program starts at once. A second start
  # brings up Wine's own service processes with no output of ours: started
  # later by a test, they would inherit its output pipe and keep it open, and
  # ctest would wait for that test until its timeout.
  export WINEPREFIX="$root/build-mingw/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
  local wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || return 1
  "$wineserver" -w && "$wineserver" -p || return 1
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || return 1
  local status=0
  configure build-mingw/trisk -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTRISK_MINGW_PREFIX="$deps" \
    -DTRISK_WITH_QT=OFF -DTRISK_WERROR=ON -DTRISK_BUILD_TESTS=ON -DTRISK_BUILD_BENCHMARKS=OFF || status=$?
  if ((status == 0)); then cmake --build build-mingw/trisk -j"$jobs" || status=$?; fi
  # Now and then a Wine process ends at its start, before a line of the
  # test's own (once in some thousand starts here): such a test gets a
  # second run. A real fault fails both.
  if ((status == 0)); then
    ctest --test-dir build-mingw/trisk --output-on-failure --no-tests=error -j"$jobs" --timeout 300 \
      --repeat until-pass:2 || status=$?
  fi
  "$wineserver" -k || true
  unset WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
  return $status
}

stage_fuzz() {
  FUZZ_SECONDS="${FUZZ_SECONDS:-60}" bash scripts/fuzz.sh
}

stage_package() {
  rm -f build-deb/trisk_*.deb
  JOBS="$jobs" bash scripts/package.sh &&
    bash tests/e2e/InstallPackage.sh build-deb/trisk_*.deb com.ferrowsoftware.Trisk
}

# A stage runs as the condition of an "if", where "set -e" does not hold:
# each stage chains its steps itself.
failed=()
run_start=$SECONDS
for stage in "${stages[@]}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "unknown stage: $stage" >&2
    exit 2
  fi
  echo "=== stage $stage"
  start=$SECONDS
  if "stage_$stage"; then result=passed; else result=FAILED; failed+=("$stage"); fi
  echo "=== stage $stage: $result in $((SECONDS - start)) s"
done
echo "=== checks: ${#failed[@]} failed, $((SECONDS - run_start)) s in all"
((${#failed[@]} == 0))
