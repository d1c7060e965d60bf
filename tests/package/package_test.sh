#!/bin/bash
# Checks of the Debian package as a user receives it: built by cpack from the
# build tree, unpacked into a scratch root, and examined and run from there.
#
#   package_test.sh CASE
#
# The build passes its facts in the environment (see CMakeLists.txt beside
# this file).
set -u -o pipefail

readonly APP_ID=org.kestrova.Kestrova
readonly OUT="${PKG_WORK_DIR:?}/out"
readonly ROOT="${PKG_WORK_DIR}/root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

the_deb() {
  local debs=("$OUT"/kestrova_*.deb)
  [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one kestrova_*.deb in $OUT, found: ${debs[*]}"
  echo "${debs[0]}"
}

# The value of KEY in the [Desktop Entry] group of the installed entry.
desktop_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$ROOT/usr/share/applications/$APP_ID.desktop"
}

case_build() {
  rm -rf "$OUT" "$ROOT"
  mkdir -p "$OUT" "$ROOT" || exit 1
  cpack -G DEB --config "${PKG_BUILD_DIR:?}/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
    { cat "$OUT/cpack.log"; fail "cpack failed"; }
  local deb
  deb=$(the_deb) || exit 1
  dpkg-deb -x "$deb" "$ROOT" || fail "cannot unpack $deb"
  dpkg-deb -I "$deb"
}

case_control() {
  local deb field
  deb=$(the_deb) || exit 1
  for field in Package Version Architecture Maintainer Section Priority Homepage Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "control field $field is empty"
  done
  [[ "$(dpkg-deb -f "$deb" Package)" == kestrova ]] || fail "package is not named kestrova"
  local changelog="$ROOT/usr/share/doc/kestrova/changelog.Debian.gz" logged
  logged=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version) || fail "cannot read $changelog"
  [[ "$logged" == "$(dpkg-deb -f "$deb" Version)" ]] ||
    fail "the changelog's last version $logged is not the package's $(dpkg-deb -f "$deb" Version)"
  [[ "$(dpkg-deb -f "$deb" Recommends)" == *fonts-ipafont-gothic* ]] ||
    fail "Recommends lacks fonts-ipafont-gothic: $(dpkg-deb -f "$deb" Recommends)"

  # The dependencies must be exactly what dpkg-shlibdeps finds in the
  # packaged binaries: nothing written by hand, nothing missing.
  local bins=(-e "$ROOT/usr/bin/kestrova" -e "$ROOT/usr/bin/kestrova-rate" -e "$ROOT/usr/bin/kestrova-par"
    -e "$ROOT/usr/bin/kestrova-form" -e "$ROOT/usr/bin/kestrova-lines")
  local scratch="$PKG_WORK_DIR/shlibdeps"
  rm -rf "$scratch" && mkdir -p "$scratch/debian" || exit 1
  printf 'Source: kestrova\n\nPackage: kestrova\nArchitecture: any\n' >"$scratch/debian/control"
  local expected actual
  expected=$(cd "$scratch" && dpkg-shlibdeps -O "${bins[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p') ||
    fail "dpkg-shlibdeps failed"
  actual=$(dpkg-deb -f "$deb" Depends)
  [[ -n "$expected" ]] || fail "dpkg-shlibdeps found no dependency"
  normalise() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | sed '/^$/d' | sort; }
  diff <(normalise <<<"$expected") <(normalise <<<"$actual") ||
    fail "Depends ($actual) is not what dpkg-shlibdeps finds ($expected)"
  [[ "$actual" == *libc6* ]] || fail "Depends lacks libc6: $actual"
  [[ "$actual" == *libqt6widgets6* ]] || fail "Depends lacks the Qt widgets library: $actual"
}

case_layout() {
  local expected=(usr/share/doc/kestrova/copyright usr/share/doc/kestrova/changelog.Debian.gz
    usr/bin/kestrova usr/share/man/man1/kestrova.1.gz
    "usr/share/applications/$APP_ID.desktop"
    "usr/share/metainfo/$APP_ID.metainfo.xml"
    "usr/share/icons/hicolor/32x32/apps/$APP_ID.png"
    "usr/share/icons/hicolor/48x48/apps/$APP_ID.png"
    usr/bin/kestrova-rate usr/share/man/man1/kestrova-rate.1.gz
    usr/bin/kestrova-par usr/share/man/man1/kestrova-par.1.gz
    usr/bin/kestrova-form usr/share/man/man1/kestrova-form.1.gz
    usr/share/man/ja/man1/kestrova-rate.1.gz usr/share/man/ja/man1/kestrova-par.1.gz
    usr/share/man/ja/man1/kestrova-form.1.gz
    usr/bin/kestrova-lines usr/share/man/man1/kestrova-lines.1.gz usr/share/man/ja/man1/kestrova-lines.1.gz
    usr/share/locale/ja/LC_MESSAGES/kestrova.mo)
  local path missing=0
  for path in "${expected[@]}"; do
    [[ -f "$ROOT/$path" ]] || { echo "missing: /$path" >&2; missing=1; }
  done
  local exe
  for exe in kestrova kestrova-rate kestrova-par kestrova-form kestrova-lines; do
    if [[ -e "$ROOT/usr/bin/$exe" && ! -x "$ROOT/usr/bin/$exe" ]]; then
      echo "not executable: /usr/bin/$exe" >&2
      missing=1
    fi
  done
  [[ $missing == 0 ]] || { (cd "$ROOT" && find . -type f | sort) >&2; fail "files missing from the package"; }
}

case_desktop_entry() {
  local entry="$ROOT/usr/share/applications/$APP_ID.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  [[ "$(desktop_key Icon)" == "$APP_ID" ]] || fail "Icon is not $APP_ID"
  [[ -n "$(desktop_key StartupWMClass)" ]] || fail "the entry has no StartupWMClass"
  local exec
  exec=$(desktop_key Exec)
  [[ -x "$ROOT/usr/bin/${exec%% *}" ]] || fail "Exec=$exec is not a packaged program"
  local key
  for key in 'Name\[ja\]' 'Comment\[ja\]' 'Keywords' 'Keywords\[ja\]'; do
    [[ -n "$(desktop_key "$key")" ]] || fail "the entry has no $key"
  done
}

case_metainfo() {
  local meta="$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml"
  appstreamcli validate --no-net --explain "$meta" || fail "appstreamcli rejects $meta"
  # The tree as a whole: the entry the metainfo launches must be there too.
  appstreamcli validate-tree --no-net "$ROOT" || fail "appstreamcli rejects the installed tree"
  grep -q "<id>$APP_ID</id>" "$meta" || fail "the component id is not $APP_ID"
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$meta" ||
    fail "the metainfo does not launch $APP_ID.desktop"
  grep -q '@[A-Z_]*@' "$meta" && fail "an unconfigured placeholder is left in $meta"
  return 0
}

case_icons() {
  local size
  for size in 32 48; do
    "${PKG_ICON_TOOL:?}" check-scaled "${PKG_ICON_DESIGN:?}" $size \
      "$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" || fail "the ${size}x${size} icon"
  done
  "$PKG_ICON_TOOL" check-ico "$PKG_ICON_DESIGN" "${PKG_WINDOWS_ICON:?}" 32 48 ||
    fail "the committed Windows icon is not made from the current design"
}

case_rate() {
  local rate="$ROOT/usr/bin/kestrova-rate" out
  out=$("$rate" --version) || fail "kestrova-rate --version failed"
  [[ "$out" == *"${PKG_VERSION:?}"* ]] || fail "--version does not name version $PKG_VERSION: $out"

  local input=$'venue,going,surface,distance,minutes,seconds,tenths\n京都,良,芝,2000,2,0,3\n'
  local want=$'venue,going,surface,distance,minutes,seconds,tenths,index,refusal\n京都,良,芝,2000,2,0,3,88.5,'
  out=$(printf '%s' "$input" | "$rate") || fail "kestrova-rate exited with status $? on one good record"
  [[ "$out" == "$want" ]] || fail "one record rated as:"$'\n'"$out"$'\n'"expected:"$'\n'"$want"
}

# Under a Japanese locale the installed programs find the installed
# catalogue beside them, with nothing pointing them to it.
case_japanese() {
  local program out
  for program in kestrova-rate kestrova-par; do
    out=$(env -u KESTROVA_LOCALEDIR -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="${PKG_TEST_LOCALES:?}" \
      LANG=ja_JP.UTF-8 "$ROOT/usr/bin/$program" --help) || fail "$program --help failed"
    [[ "$out" == *"使い方: $program"* ]] || fail "$program --help is not Japanese under ja_JP.UTF-8:"$'\n'"$out"
    out=$(env -u KESTROVA_LOCALEDIR -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C "$ROOT/usr/bin/$program" --help) ||
      fail "$program --help failed"
    [[ "$out" == *"Usage: $program"* ]] || fail "$program --help is not English under C:"$'\n'"$out"
  done
  # The Japanese pages are manual pages man can format.
  local page
  for page in "$ROOT"/usr/share/man/ja/man1/*.1.gz; do
    zcat "$page" | grep -q '^\.SH 名前' || fail "$(basename "$page") has no 名前 section"
    zcat "$page" | preconv | groff -t -man -Tutf8 -z 2>&1 | grep -v 'adjust line\|break line' | grep . &&
      fail "groff warns about $(basename "$page")"
  done
  return 0
}

# Every place that states the version takes it from the one project version.
case_version() {
  local deb page title
  deb=$(the_deb) || exit 1
  [[ "$(dpkg-deb -f "$deb" Version)" == "${PKG_VERSION:?}-"* ]] ||
    fail "the package's version $(dpkg-deb -f "$deb" Version) is not $PKG_VERSION"
  for program in "$ROOT"/usr/bin/kestrova-*; do
    [[ "$("$program" --version)" == "$(basename "$program") $PKG_VERSION" ]] ||
      fail "$program --version says: $("$program" --version)"
  done
  for page in "$ROOT"/usr/share/man/man1/*.1.gz "$ROOT"/usr/share/man/ja/man1/*.1.gz; do
    title=$(zcat "$page" | grep -m1 '^\.TH')
    [[ "$title" == *"\"Kestrova $PKG_VERSION\""* ]] || fail "$(basename "$page") names another version: $title"
  done
  grep -q "<release version=\"${PKG_VERSION%.*}\"" "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "the metainfo announces another release than ${PKG_VERSION%.*}"
}

case_window_offscreen() {
  local log="$PKG_WORK_DIR/window-offscreen.log"
  QT_QPA_PLATFORM=offscreen "$ROOT/usr/bin/kestrova" >"$log" 2>&1 &
  local pid=$!
  sleep 1.5
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    local status=$?
    cat "$log" >&2
    fail "the window program ended by itself within 1.5 s (status $status)"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  cat "$log"
  return 0
}

# On X11 a launcher matches the running window to its entry by WM_CLASS; the
# entry's StartupWMClass must name the class the program really sets.
case_window_x11_class() {
  local expected
  expected=$(desktop_key StartupWMClass)
  [[ -n "$expected" ]] || fail "the entry has no StartupWMClass"
  local found
  # shellcheck disable=SC2016  # the script's own variables, expanded by the inner bash
  found=$(xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    "$1" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      for w in $(xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"Kestrova\".*/\1/p"); do
        class=$(xprop -id "$w" WM_CLASS 2>/dev/null | sed -n "s/^WM_CLASS([A-Z_]*) = //p")
        if [[ -n "$class" ]]; then echo "$class"; kill "$pid"; exit 0; fi
      done
      kill -0 "$pid" 2>/dev/null || exit 1
      sleep 0.1
    done
    kill "$pid"; exit 1' _ "$ROOT/usr/bin/kestrova") || fail "no window titled Kestrova appeared under Xvfb"
  echo "WM_CLASS = $found"
  # WM_CLASS is "instance", "class"; the class is what StartupWMClass names.
  local class
  # shellcheck disable=SC2001  # a capture group, which ${//} has not
  class=$(sed 's/^"[^"]*", "\([^"]*\)"$/\1/' <<<"$found")
  [[ "$class" == "$expected" ]] || fail "the window's class is $class, the entry says StartupWMClass=$expected"
}

# Every translation unit of the build must have been compiled optimised with
# fortification on. The binaries cannot show it by themselves: where no buffer
# size is known at compile time the compiler rightly keeps the plain libc
# calls, and hardening-check then finds no checked variant to count.
check_fortify_flags() {
  local db="$PKG_BUILD_DIR/compile_commands.json" line opt fortify unit bad=0
  [[ -s "$db" ]] || fail "no $db to read the compile commands from"
  while IFS= read -r line; do
    unit=${line##* -c }
    unit=${unit%\"*}
    opt=$(grep -oE -- ' -O[0-9sgz]?( |$)' <<<"$line" | tail -n1 | tr -d ' ')
    fortify=$(grep -oE -- ' -[UD]_FORTIFY_SOURCE(=[0-9])?' <<<"$line" | tail -n1 | tr -d ' ')
    if [[ -z "$opt" || "$opt" == -O0 ]]; then
      echo "not optimised ($opt), so not fortified: $unit" >&2
      bad=1
    elif [[ ! "$fortify" =~ ^-D_FORTIFY_SOURCE=[2-9]$ ]]; then
      echo "not fortified (${fortify:-no flag}): $unit" >&2
      bad=1
    fi
  done < <(grep '"command":' "$db")
  [[ $bad == 0 ]] || fail "some sources are compiled without -D_FORTIFY_SOURCE=2"
}

case_hardening() {
  local exe=$1
  # PIE, the stack protector, RELRO and immediate binding are visible in the
  # binary; control-flow protection is not among Debian's defaults here.
  hardening-check --nocfprotection --nofortify "$ROOT/usr/bin/$exe" || fail "$exe is not hardened"
  check_fortify_flags
}

case "${1:-}" in
  build) case_build ;;
  control) case_control ;;
  layout) case_layout ;;
  desktop-entry) case_desktop_entry ;;
  metainfo) case_metainfo ;;
  icons) case_icons ;;
  rate) case_rate ;;
  japanese) case_japanese ;;
  version) case_version ;;
  window-offscreen) case_window_offscreen ;;
  window-x11-class) case_window_x11_class ;;
  hardening-kestrova) case_hardening kestrova ;;
  hardening-kestrova-rate) case_hardening kestrova-rate ;;
  *) fail "unknown case '${1:-}'" ;;
esac
