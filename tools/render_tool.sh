# Sourced by the picture scripts: builds tools/render_pictures.cpp, the renderer that draws SVG
# pictures with Qt as the program does, into the folder given.
build_render_tool() {
    local tools_dir
    tools_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    g++ -std=c++20 -fPIC -O1 "$tools_dir/render_pictures.cpp" -o "$1/render_pictures" \
        $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
}
