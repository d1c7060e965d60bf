#!/bin/sh
# make_locale.sh NAME DIRECTORY: compiles the locale NAME.UTF-8 (ja_JP,
# de_DE) into DIRECTORY, for LOCPATH, so that the tests need no locale
# generated on the system.
set -u
name="$1"
directory="$2"
mkdir -p "$directory" || exit 1
# localedef warns (exit 1) of things that do not matter here; the locale
# must be there all the same.
localedef -i "$name" -f UTF-8 "$directory/$name.UTF-8" 2>/dev/null
if [ ! -f "$directory/$name.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ]; then
    echo "make_locale.sh: localedef could not make $name.UTF-8; install Debian's locales" >&2
    exit 1
fi
