# Shared by ./run and ./test, which set $root first.

install_missing_packages() {
  local wanted missing=() package as_root=()
  wanted=$(grep -v '^#' "$root/packages.txt")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [ ! -d "$root/build" ]; then
      echo "Bluelight needs your system's equivalents of these Debian packages:" $wanted >&2
    fi
    return
  fi
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Install these packages first: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  install_missing_packages
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1" --target "${2:-all}" --parallel "$(nproc)"
}
