#!/bin/sh
# Starts Skyquill for the user who runs it. Skyquill keeps its data files (settings, the
# halls of fame, the data log, the user's recordings) in its program folder, the folder it
# is started from; an installed copy gives every user a program folder of their own under
# $XDG_DATA_HOME/skyquill (normally ~/.local/share/skyquill). The shipped files are copied
# there: the program's own (voices, tunes, pictures, help, web page) whenever they are new
# or have changed, the user's own (settings) only when the user has none yet. Recordings,
# descriptions, the data log and the settings a user has are never touched.
#
# The command stands between the user and the program's first window, so it starts nothing
# it can do without: the shipped files carry a stamp (.shipped-files), and while the folder
# holds the same stamp only missing or emptied files are copied, found with the shell's own
# tests; the files are compared only when the stamp is new (a new version was installed).
set -eu

here=$(readlink -f "$0")
here=${here%/*}
prefix=${here%/*}
program="$prefix/libexec/skyquill/skyquill"
shipped="$prefix/share/skyquill"
stamp=.shipped-files

data_home=${XDG_DATA_HOME:-}
[ -n "$data_home" ] || data_home="${HOME:?HOME is not set}/.local/share"
folder="$data_home/skyquill"
[ -d "$folder" ] || mkdir -p "$folder"

shipped_stamp=
folder_stamp=
if [ -r "$shipped/$stamp" ]; then IFS= read -r shipped_stamp <"$shipped/$stamp" || true; fi
if [ -r "$folder/$stamp" ]; then IFS= read -r folder_stamp <"$folder/$stamp" || true; fi
if [ -n "$shipped_stamp" ] && [ "$shipped_stamp" = "$folder_stamp" ]; then
    up_to_date=yes
else
    up_to_date=no
fi

for source in "$shipped"/*; do
    [ -f "$source" ] || continue
    name=${source##*/}
    target="$folder/$name"
    case $name in
        skyqil.set|sq_wave.set|sq_data.log)
            [ -e "$target" ] || cp "$source" "$target" ;;
        *)
            if [ ! -e "$target" ] || { [ ! -s "$target" ] && [ -s "$source" ]; } \
                || { [ $up_to_date = no ] && ! cmp -s "$source" "$target"; }; then
                cp "$source" "$target.new" && mv -f "$target.new" "$target"
            fi ;;
    esac
done
# The stamp goes last: a copy that was cut short is done again at the next start.
if [ $up_to_date = no ] && [ -n "$shipped_stamp" ]; then
    cp "$shipped/$stamp" "$folder/$stamp.new" && mv -f "$folder/$stamp.new" "$folder/$stamp"
fi

cd "$folder"
exec "$program" "$@"
