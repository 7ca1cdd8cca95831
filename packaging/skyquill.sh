#!/bin/sh
# Starts Skyquill for the user who runs it. Skyquill keeps its data files (settings, the
# halls of fame, the data log, the user's recordings) in its program folder, the folder it
# is started from; an installed copy gives every user a program folder of their own under
# $XDG_DATA_HOME/skyquill (normally ~/.local/share/skyquill). The shipped files are copied
# there: the program's own (voices, tunes, pictures, help, web page) whenever they are new
# or have changed, the user's own (settings) only when the user has none yet. Recordings,
# descriptions, the data log and the settings a user has are never touched.
set -eu

here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
program="$prefix/libexec/skyquill/skyquill"
shipped="$prefix/share/skyquill"

data_home=${XDG_DATA_HOME:-}
[ -n "$data_home" ] || data_home="${HOME:?HOME is not set}/.local/share"
folder="$data_home/skyquill"
mkdir -p "$folder"

for source in "$shipped"/*; do
    [ -f "$source" ] || continue
    name=$(basename "$source")
    target="$folder/$name"
    case $name in
        skyqil.set|sq_wave.set|sq_data.log)
            [ -e "$target" ] || cp "$source" "$target" ;;
        *)
            if [ ! -e "$target" ] || ! cmp -s "$source" "$target"; then
                cp "$source" "$target.new" && mv -f "$target.new" "$target"
            fi ;;
    esac
done

cd "$folder"
exec "$program" "$@"
