# Shared by ./play, ./test and .ci/run. Expects the repository root as the working directory.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER "TARGET..." [CMAKE OPTIONS...]
build() {
    local folder=$1 targets
    read -ra targets <<<"$2"
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "${targets[@]}"
}

# run_tests FOLDER [CTEST OPTIONS...]
run_tests() {
    local folder=$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

source_files() {
    find src tests tools -name '*.h' -o -name '*.cpp'
}
