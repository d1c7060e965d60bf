#!/bin/sh
# catalogue_test.sh SOURCE_DIR WORK_DIR XGETTEXT_OPTIONS... SOURCES...
#
# Makes the template afresh from the sources, then checks that po/ja.po
# translates every message of it (fuzzy ones count as missing) and that the
# committed po/kestrova.pot holds the same messages.
set -eu
source_dir="$1"
work="$2"
shift 2
fresh="$work/fresh.pot"
cd "$source_dir"
xgettext "$@" -o "$fresh"
status=0
msgcmp po/ja.po "$fresh" || { echo "po/ja.po lacks translations: build kestrova-update-po and translate" >&2; status=1; }
msgcmp --use-untranslated po/kestrova.pot "$fresh" || status=1
msgcmp --use-untranslated "$fresh" po/kestrova.pot || status=1
[ "$status" -eq 0 ] || echo "po/kestrova.pot is not what the sources make: build kestrova-update-po" >&2
exit "$status"
