# Fetches Debian 12's source packages into a cache folder with an APT set-up of our own, so the
# system's apt sources stay as they are. Sourced by deps.sh, not run.

# web_apt_source CACHE PACKAGE...  unpacks each source package into CACHE/src/PACKAGE-VERSION/
# unless it is there.
web_apt_source() {
  local cache=$1; shift
  local apt="$cache/apt"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/etc/preferences.d" "$cache/src"
  cat > "$apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
  cat > "$apt/apt.conf" <<CONF
Dir::State "$apt";
Dir::State::Lists "$apt/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$apt";
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/none";
Dir::Etc::Preferences "$apt/etc/preferences";
Dir::Etc::PreferencesParts "$apt/etc/preferences.d";
APT::Sandbox::User "root";
CONF
  local missing=()
  for p in "$@"; do
    ls -d "$cache/src/$p"-[0-9]*/ >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  command -v dpkg-source >/dev/null || apt-get install -y -qq dpkg-dev >/dev/null
  export APT_CONFIG="$apt/apt.conf"
  if [ -z "$(ls "$apt/lists" 2>/dev/null | grep -v partial)" ]; then
    apt-get update -qq || { unset APT_CONFIG; return 1; }
  fi
  echo "web deps: fetching the sources of ${missing[*]}"
  (cd "$cache/src" && apt-get source -qq "${missing[@]}") >"$apt/source.log" 2>&1 ||
    { tail -n 20 "$apt/source.log"; unset APT_CONFIG; return 1; }
  unset APT_CONFIG
}
