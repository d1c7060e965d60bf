# shellcheck shell=bash
# Sourced with the state directory of a build's Wine runs as $1: the one
# environment every Windows program of the tests, and every Wine tool the
# test scripts call, runs in.
#
#   $1/prefix     the Wine prefix of the test run
#   $1/locale     locales made with localedef, outside the system's
#   $1/display    the X display of the run, while there is one
#
# KESTROVA_WINE_LANG picks the locale (ja_JP.UTF-8 unless set).

kestrova_wine_state="$(realpath -m "$1")"
export WINEPREFIX="$kestrova_wine_state/prefix"
export WINEARCH=win64
# Quiet (else every call prints a hint about 32-bit support), and no
# offer to download Mono or Gecko: nothing here needs them.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# The locale goes to Wine alone (through kestrova_wine_env): this shell
# could not load it, and would say so.
kestrova_wine_lang="${KESTROVA_WINE_LANG:-ja_JP.UTF-8}"
kestrova_wine_locale=()
if [ -d "$kestrova_wine_state/locale/$kestrova_wine_lang" ]; then
    kestrova_wine_locale=(LOCPATH="$kestrova_wine_state/locale" LANG="$kestrova_wine_lang" LC_ALL="$kestrova_wine_lang")
fi
kestrova_wine_env() {
    env "${kestrova_wine_locale[@]}" "$@"
}

if [ -s "$kestrova_wine_state/display" ]; then
    DISPLAY="$(cat "$kestrova_wine_state/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
else
    unset DISPLAY
fi
