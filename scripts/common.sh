# Shared by ./run and ./test: install what is missing, then configure and build.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

install_packages() {
  local root missing=()
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$root/packages.txt"
  if ((${#missing[@]})); then
    say "Installing ${#missing[@]} packages: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local preset="${1:-default}" dir="${2:-build}"
  say "Configuring ($preset)"
  mkdir -p "$dir"
  cmake --preset "$preset" -B "$dir" -DMT_WERROR="${MT_WERROR:-OFF}" > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; return 1; }
  say "Building"
  cmake --build "$dir" -j "$(nproc)"
}
