#!/bin/bash
# Checks of the Windows packages as a user receives them: the zip unpacked,
# the MSI installed, run and removed again under Wine.
#
#   package_test.sh CASE
#
# The build passes its facts in the environment (see CMakeLists.txt beside
# this file).
set -u -o pipefail

HERE="$(dirname "$(realpath "$0")")"
readonly HERE
readonly NAME="kestrova-${PKG_VERSION:?}-win64"
readonly ZIP="${PKG_BUILD_DIR:?}/$NAME.zip"
readonly MSI="$PKG_BUILD_DIR/$NAME.msi"
readonly WORK="${PKG_WORK_DIR:?}"
readonly STATE="${PKG_WINE_STATE:?}"
readonly OBJDUMP="${PKG_OBJDUMP:?}"
# What a Windows program may import: DLLs every Windows has.
readonly SYSTEM_DLLS=(advapi32 comctl32 comdlg32 dwmapi gdi32 imm32 kernel32 msvcrt ole32 oleacc oleaut32
  shcore shell32 shlwapi user32 uxtheme version)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_run() {
    "$HERE/wine-run" "$STATE" "$@"
}

# The programs the packages hold, as the build made them.
programs() {
    echo kestrova-rate.exe
    echo kestrova-par.exe
    echo kestrova-form.exe
    echo kestrova-lines.exe
    [ "${PKG_WITH_WINDOW:-no}" = yes ] && echo kestrova.exe
}

# The version after this one, for the upgrade.
readonly NEXT_VERSION="${PKG_VERSION%.*}.$((${PKG_VERSION##*.} + 1))"
readonly NEXT_MSI="$WORK/kestrova-$NEXT_VERSION-win64.msi"

case_build() {
    cmake --build "$PKG_BUILD_DIR" --target windows-packages >"$WORK.build.log" 2>&1 ||
        { cat "$WORK.build.log"; fail "the windows-packages target failed"; }
    rm -rf "$WORK" && mkdir -p "$WORK/zip" || exit 1
    cmake -E chdir "$WORK/zip" cmake -E tar xf "$ZIP" || fail "cannot unpack $ZIP"
    # The same installer under the next version number, from the same script.
    local wxs="${PKG_WXS_DIR:?}/next.wxs"
    sed "s/Version=\"$PKG_VERSION\"/Version=\"$NEXT_VERSION\"/" "$PKG_WXS_DIR/kestrova.wxs" >"$wxs" || exit 1
    (cd "$PKG_WXS_DIR" && wixl -a x64 -D "Window=${PKG_WITH_WINDOW:-no}" -D "Stage=$NAME" -o "$NEXT_MSI" next.wxs) ||
        fail "wixl could not make the next version's installer"
    rm -f "$wxs"
}

case_zip() {
    local want got
    want="$( (programs; echo LICENSE.txt; echo readme.txt; echo locale/ja/LC_MESSAGES/kestrova.mo) |
        sed "s|^|$NAME/|" | sort)"
    got="$(cd "$WORK/zip" && find "$NAME" -type f | sort)"
    [ "$got" = "$want" ] || fail "the zip holds"$'\n'"$got"$'\n'"instead of"$'\n'"$want"
    local text
    for text in readme.txt LICENSE.txt; do
        local file="$WORK/zip/$NAME/$text"
        ! grep -qv $'\r$' "$file" || fail "$text has lines without CR LF"
        iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || fail "$text is not UTF-8"
    done
    [ "$(head -c 3 "$WORK/zip/$NAME/readme.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "readme.txt does not start with a byte order mark"
    grep -q "Kestrova $PKG_VERSION" "$WORK/zip/$NAME/readme.txt" || fail "readme.txt does not name the version"
    grep -q 'スピード指数' "$WORK/zip/$NAME/readme.txt" || fail "readme.txt is not the Japanese read-me"
    # Unpacked anywhere, the programs find their catalogue beside them; the
    # run's prefix has a Japanese UI language.
    local exe out
    for exe in kestrova-rate kestrova-par; do
        out="$(env -u KESTROVA_LOCALEDIR "$HERE/wine-run" "$STATE" "$WORK/zip/$NAME/$exe.exe" --help)" ||
            fail "the unpacked $exe.exe --help failed"
        [[ "$out" == *"使い方: $exe"* ]] || fail "the unpacked $exe.exe --help is not Japanese:"$'\n'"$out"
    done
}

# Stripped, system DLLs only, the address-space protections on, and the
# subsystem each program needs.
case_programs() {
    local exe
    for exe in $(programs); do
        local file="$WORK/zip/$NAME/$exe" dump dll
        dump="$("$OBJDUMP" -p "$file")" || fail "cannot read $exe"
        for dll in $(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]'); do
            [[ " ${SYSTEM_DLLS[*]} " == *" ${dll%.dll} "* ]] || fail "$exe imports $dll"
        done
        local flag
        for flag in DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA; do
            grep -qw "$flag" <<<"$dump" || fail "$exe lacks $flag"
        done
        "$OBJDUMP" -h "$file" | grep -q '\.debug' && fail "$exe is not stripped"
        local subsystem="Windows CUI"
        [ "$exe" = kestrova.exe ] && subsystem="Windows GUI"
        grep -q "^Subsystem.*($subsystem)" <<<"$dump" || fail "$exe is not a $subsystem program"
    done
    return 0
}

install_dir() { echo "$WINEPREFIX/drive_c/Program Files/Kestrova"; }

# Every file and folder of drive C:, less the scratch folders and the
# Windows Installer's own cache folder, which the first install makes and
# every Windows has.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . | grep -v -i -e '/temp\(/\|$\)' -e '^\./windows/Installer$' | sort)
}

# Wine puts a per-machine shortcut into the user's Start menu; Windows into
# the common one. Either counts.
shortcuts() {
    find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" \
        "$WINEPREFIX/drive_c/users" -iname 'Kestrova.lnk' 2>/dev/null
}

uninstall_entries() {
    wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | grep -c 'DisplayName.*REG_SZ.*Kestrova$'
}

# The version the uninstall entries show for Kestrova.
installed_version() {
    wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | grep -A20 'DisplayName.*REG_SZ.*Kestrova$' | sed -n 's/.*DisplayVersion *REG_SZ *//p'
}

case_msi() {
    # shellcheck source=wine-env.sh
    source "$HERE/wine-env.sh" "$STATE"
    local msi
    msi="$(winepath -w "$MSI" 2>/dev/null)" || fail "no Windows path for $MSI"
    snapshot >"$WORK/before"
    wine_run msiexec /i "$msi" /qn || fail "msiexec /i failed"

    local dir
    dir="$(install_dir)"
    local exe
    for exe in $(programs) LICENSE.txt readme.txt locale/ja/LC_MESSAGES/kestrova.mo; do
        [ -f "$dir/$exe" ] || fail "not installed: Program Files\\Kestrova\\$exe"
    done
    [ "$(uninstall_entries)" = 1 ] || fail "no uninstall entry named Kestrova"
    if [ "${PKG_WITH_WINDOW:-no}" = yes ]; then
        [ -n "$(shortcuts)" ] || fail "no Start-menu shortcut Kestrova.lnk"
    fi

    local rate="C:\\Program Files\\Kestrova\\kestrova-rate.exe" out
    out="$(wine_run "$rate" --version)" || fail "the installed kestrova-rate.exe --version failed"
    [ "$out" = "kestrova-rate $PKG_VERSION" ] || fail "--version says: $out"
    out="$(wine_run "C:\\Program Files\\Kestrova\\kestrova-par.exe" --version)" ||
        fail "the installed kestrova-par.exe --version failed"
    [ "$out" = "kestrova-par $PKG_VERSION" ] || fail "kestrova-par --version says: $out"
    out="$(wine_run "C:\\Program Files\\Kestrova\\kestrova-form.exe" --version)" ||
        fail "the installed kestrova-form.exe --version failed"
    [ "$out" = "kestrova-form $PKG_VERSION" ] || fail "kestrova-form --version says: $out"
    out="$(wine_run "C:\\Program Files\\Kestrova\\kestrova-lines.exe" --version)" ||
        fail "the installed kestrova-lines.exe --version failed"
    [ "$out" = "kestrova-lines $PKG_VERSION" ] || fail "kestrova-lines --version says: $out"
    out="$(wine_run "C:\\Program Files\\Kestrova\\kestrova-par.exe" --bogus 2>&1)" &&
        fail "the installed kestrova-par.exe took --bogus"
    [[ "$out" == *"この引数は使えません: --bogus"* ]] || fail "the installed kestrova-par.exe says in English: $out"
    out="$(printf '開催地,馬場状態,芝・ダート,距離,分,秒,1/100\n京都,良,芝,2000,2,0,3\n' | wine_run "$rate")" ||
        fail "the installed kestrova-rate.exe failed on one record"
    [ "$out" = $'開催地,馬場状態,芝・ダート,距離,分,秒,1/100,index,refusal\n京都,良,芝,2000,2,0,3,88.5,' ] ||
        fail "one record rated as:"$'\n'"$out"

    # A newer installer replaces this one rather than installing beside it.
    local next
    next="$(winepath -w "$NEXT_MSI" 2>/dev/null)" || fail "no Windows path for $NEXT_MSI"
    wine_run msiexec /i "$next" /qn || fail "msiexec /i of the next version failed"
    [ "$(uninstall_entries)" = 1 ] || fail "after the upgrade there are $(uninstall_entries) uninstall entries"
    [ "$(installed_version)" = "$NEXT_VERSION" ] || fail "after the upgrade the entry says $(installed_version)"

    wine_run msiexec /x "$next" /qn || fail "msiexec /x failed"
    [ ! -e "$dir" ] || fail "Program Files\\Kestrova is left behind: $(ls -A "$dir")"
    [ -z "$(shortcuts)" ] || fail "shortcut left behind: $(shortcuts)"
    [ "$(uninstall_entries)" = 0 ] || fail "the uninstall entry is left behind"
    snapshot >"$WORK/after"
    diff "$WORK/before" "$WORK/after" >&2 || fail "the uninstall leaves files behind (above)"
}

"case_${1:?usage: package_test.sh CASE}"
