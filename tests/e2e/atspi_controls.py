#!/usr/bin/python3
# Lists the controls of the program under test as the accessibility bus shows them, one a
# line: role, name, description, x, y, width, height (screen pixels), "focused" for the
# control that has the keyboard (else empty), and "disabled" for a control switched off (else
# empty), separated by tabs.
# Only controls on show are listed. With --press ROLE NAME it presses instead the first
# control on show of that role and name, as a screen reader does (its "Press" action), and
# fails when there is none.
# Usage: atspi_controls.py PID [WINDOW-TITLE] [--press ROLE NAME]
import os
import sys
import threading

import pyatspi


# Tabs part the fields and line ends the controls: a line break in a text is written as a
# backslash and "n", a carriage return is left out.
def one_line(text):
    return (text or "").replace("\t", " ").replace("\r", "").replace("\n", "\\n")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth, visit):
    if node is None or depth > 12:
        return
    try:
        if not showing(node):
            return
        visit(node)
    except Exception:
        return
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), depth + 1, visit)
        except Exception:
            pass


def windows(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and (not title or window.name == title):
                yield window


def list_controls(pid, title):
    out = []

    def visit(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        out.append("\t".join([node.getRoleName(), one_line(node.name), one_line(node.description),
                              str(extents.x), str(extents.y), str(extents.width),
                              str(extents.height),
                              "focused" if node.getState().contains(pyatspi.STATE_FOCUSED) else "",
                              "" if node.getState().contains(pyatspi.STATE_ENABLED) else "disabled"]))

    for window in windows(pid, title):
        walk(window, 0, visit)
    print("\n".join(out))
    return 0


def press(pid, title, role, name):
    found = []

    def visit(node):
        if not found and node.getRoleName() == role and node.name == name:
            found.append(node)

    for window in windows(pid, title):
        walk(window, 0, visit)
    if not found:
        return 1
    action = found[0].queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return 0 if pressed(action, i) else 1
    return 1


def pressed(action, index):
    # A press that opens a window waiting for the user (a report card, a question) is not
    # answered until that window closes: a press still unanswered after a while has been
    # taken, as a screen reader that moves on takes it.
    done = []
    worker = threading.Thread(target=lambda: done.append(action.doAction(index)), daemon=True)
    worker.start()
    worker.join(2.0)
    return done[0] if done else True


def main():
    args = sys.argv[1:]
    pressing = None
    if "--press" in args:
        at = args.index("--press")
        pressing = args[at + 1:at + 3]
        args = args[:at]
    pid = int(args[0])
    title = args[1] if len(args) > 1 else None
    if pressing:
        result = press(pid, title, pressing[0], pressing[1])
        sys.stdout.flush()
        # Leaves at once, without waiting for a press still unanswered.
        os._exit(result)
    return list_controls(pid, title)


sys.exit(main())
