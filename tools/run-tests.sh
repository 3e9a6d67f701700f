#!/usr/bin/env bash
# Installs what is missing, then builds two trees from scratch and runs all tests in each:
# build-tests/ (the normal build) and build-san/ (address and undefined-behaviour
# sanitizers, where any report fails its test). Stops at the first stage that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

# Runs one stage under a banner and says how long it took.
stage() {
    local title="$1"
    shift
    printf '\n=== run-tests: %s ===\n' "$title"
    local start=$SECONDS
    "$@"
    printf '=== run-tests: %s done in %ds ===\n' "$title" $((SECONDS - start))
}

install_deps() { bash tools/install-deps.sh; }

# Ninja (installed with the packages) keeps every core busy across targets: a target's files
# compile while the libraries it links are still being built.
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi

# build_tree DIR [CMAKE_OPTION...]: configures and builds DIR from scratch, a target's files
# compiled in batches (cmake/UnityBuild.cmake). Where the batches do not build, DIR is built
# again file by file, which tells a real error (it fails again) from two files of one target
# that share a file-local name (it passes, slower, and the run ends saying which tree).
unity_fallbacks=()
build_tree() {
    local dir="$1"
    shift
    rm -rf "$dir"
    cmake "${generator[@]}" -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWILDSHOT_WERROR=ON \
        -DWILDSHOT_UNITY_BUILD=ON "$@"
    if ! cmake --build "$dir" -j"$jobs"; then
        printf '\n=== run-tests: %s does not build in batches; building it file by file ===\n' "$dir"
        cmake -DWILDSHOT_UNITY_BUILD=OFF "$dir"
        cmake --build "$dir" -j"$jobs"
        unity_fallbacks+=("$dir")
    fi
}

# test_tree DIR: all tests of the tree (its CTest properties set each test's environment).
test_tree() { ctest --test-dir "$1" --output-on-failure -j"$jobs" --timeout 600; }

# Without debug information: CI only needs the verdicts, and -g is a good part of the
# compile and link time on a two-core machine (to debug, configure a tree as the README's build does).
normal_build() { build_tree build-tests -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"; }
normal_tests() { test_tree build-tests; }
sanitizer_build() { build_tree build-san -DWILDSHOT_SANITIZE=ON -DWILDSHOT_BENCH=OFF; }
sanitizer_tests() { test_tree build-san; }

stage "install missing packages" install_deps
stage "code style (.clang-format)" bash tools/format.sh --check
stage "normal build (build-tests)" normal_build
stage "tests of the normal build" normal_tests
stage "sanitizer build (build-san)" sanitizer_build
stage "tests of the sanitizer build (a report fails)" sanitizer_tests
for dir in "${unity_fallbacks[@]}"; do
    printf '=== run-tests: note: %s built only file by file: the compiler errors above its rebuild name two\n' "$dir"
    printf '    files of one target that share a file-local name; rename it or list the file in cmake/unity-skip.txt ===\n'
done
printf '\n=== run-tests: all stages passed in %ds ===\n' "$SECONDS"
