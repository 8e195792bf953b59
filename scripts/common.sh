# Shared by the scripts of this folder. Source it; it leaves the caller's directory alone.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_packages=(g++ cmake ninja-build libsqlite3-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev sqlite3 pkgconf)

# Installs those of the named Debian packages that are missing.
need_packages() {
  local package missing=() as_root=()
  command -v dpkg-query >/dev/null || return 0
  for package in "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2 </dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [CMAKE_OPTION...]: configures and builds. Under CI a warning is an error.
build() {
  local preset=$1
  shift
  cmake -S "$project" --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
  cmake --build "$project/build/$preset"
}
