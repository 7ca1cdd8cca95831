#!/usr/bin/python3
# Lists the controls of the program under test as the accessibility bus shows them, one a
# line: role, name, description, x, y, width, height (screen pixels), separated by tabs.
# Only controls on show are listed. Usage: atspi_controls.py PID [WINDOW-TITLE]
import sys

import pyatspi


# Tabs part the fields and line ends the controls: a line break in a text is written as a
# backslash and "n", a carriage return is left out.
def one_line(text):
    return (text or "").replace("\t", " ").replace("\r", "").replace("\n", "\\n")


def walk(node, depth, out):
    if node is None or depth > 12:
        return
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        out.append("\t".join([node.getRoleName(), one_line(node.name), one_line(node.description),
                              str(extents.x), str(extents.y), str(extents.width),
                              str(extents.height)]))
    except Exception:
        return
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), depth + 1, out)
        except Exception:
            pass


def main():
    pid = int(sys.argv[1])
    title = sys.argv[2] if len(sys.argv) > 2 else None
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is None or (title and window.name != title):
                continue
            walk(window, 0, out)
    print("\n".join(out))


main()
