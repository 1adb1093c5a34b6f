#!/usr/bin/python3
"""Checks what a screen reader learns of Velor's windows, read as one reads
them: through the accessibility bus (AT-SPI), with the program on a real X
display. Every window has the role of a window, every list, field and
drop-down list says its own name (not its current text), every push button
has a description, no control is a bare "filler", and the chart is a chart.

Usage: /usr/bin/python3 scripts/check-accessibility.py SHOW-WINDOW [WINDOW ...]

SHOW-WINDOW is the test program that shows one window of the program by its
name (tests/atspi/windows.cpp); without WINDOW names every window is checked.
The script starts its own Xvfb, session bus and accessibility bus, and ends
them. pyatspi comes with the system's Python (python3-pyatspi), hence
/usr/bin/python3. Exit status 1 when a check fails.
"""
import os
import select
import subprocess
import sys
import time

WINDOWS = ["first window", "entry form", "reading form", "single reading", "whole reading", "chart",
           "dictionary", "web search", "about box", "update progress", "help window", "people",
           "person editor", "people chooser", "import preview"]

# What must be found in a window, as (role, name): proof that the check read
# the window, and the names a user of a screen reader is told.
EXPECTED = {
    "first window": [("frame", None), ("radio button", "Numerology Calculator")],
    "entry form": [("combo box", "Month of birth"), ("combo box", "Day of birth"),
                   ("combo box", "Year of birth"), ("text", "First name (required)")],
    "reading form": [("push button", "LifePath Number")],
    "chart": [("chart", None), ("push button", "Save as PDF")],
    "dictionary": [("text", "Search term")],
    "web search": [("combo box", "Address history")],
    "people": [("text", "Search people"), ("push button", "Open"), ("check box", "Keep every reading in People")],
    "person editor": [("combo box", "Month of birth"), ("text", "First name (required)"), ("text", "Notes")],
    "people chooser": [("text", "Search people"), ("push button", "Choose")],
    "import preview": [("push button", "Import")],
}

# Push buttons whose caption says all.
SELF_EXPLAINED = {"OK"}
WINDOW_ROLES = {"frame", "dialog", "window", "alert", "file chooser"}


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit("check-accessibility: %s did not happen in %d s" % (what, seconds))


def start_display():
    """An Xvfb of its own, on the first free display number."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("check-accessibility: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def start_buses(env):
    """A session bus, then the accessibility bus that its launcher offers on
    it."""
    session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    address = session.stdout.readline().decode().strip()
    if not address:
        raise SystemExit("check-accessibility: the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def bus_offered():
        # Asked without starting it: the bus would start a launcher of its own.
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.a11y.Bus"], env=env, capture_output=True, text=True)
        return asked.returncode == 0 and "boolean true" in asked.stdout
    wait_for(bus_offered, 20, "the accessibility bus")
    return [launcher, session]


def walk(node, depth=0):
    yield node
    if depth > 60:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def problems_of(window_name, app, pyatspi):
    found = []
    seen = set()
    for window in app:
        if window is None:
            continue
        if window.getRoleName() not in WINDOW_ROLES:
            found.append("a window is a %s" % describe(window))
        for node in walk(window):
            role, name = node.getRoleName(), node.name
            states = node.getState()
            seen.add((role, name))
            seen.add((role, None))
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            parent = node.parent
            in_combo = parent is not None and parent.getRoleName() == "combo box"
            if role == "filler" and states.contains(pyatspi.STATE_FOCUSABLE):
                found.append("a control has no role: %s" % describe(node))
            elif role == "combo box":
                items = {item.name for child in node if child is not None and child.getRoleName() == "list"
                         for item in child if item is not None}
                if not name or name in items:
                    found.append("a drop-down list says its current text, not its name: %s" % describe(node))
            elif role in ("list", "tree table", "table", "tree") and not in_combo and not name:
                found.append("a list has no name: %s" % describe(node))
            elif role in ("text", "entry") and states.contains(pyatspi.STATE_EDITABLE) and not name:
                found.append("a field has no name: %s" % describe(node))
            elif role == "push button" and not node.description and name not in SELF_EXPLAINED:
                found.append("a button has no description: %s" % describe(node))
            elif role == "chart" and not node.description:
                found.append("the chart has no description: %s" % describe(node))
    for role, name in EXPECTED.get(window_name, []):
        if (role, name) not in seen:
            found.append("no %s%s" % (role, "" if name is None else " named %r" % name))
    return found


def check_window(driver, window_name, env, pyatspi):
    shown = subprocess.Popen([driver, window_name], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    try:
        ready, _, _ = select.select([shown.stdout], [], [], 60)
        if not ready or shown.stdout.readline().strip() != b"ready":
            return ["the window did not open"]

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == shown.pid and app.childCount > 0:
                        return app
                except Exception:  # an application that left the bus meanwhile
                    continue
            return None
        app = wait_for(application, 30, "the window of %r on the bus" % window_name)
        return problems_of(window_name, app, pyatspi)
    finally:
        shown.stdin.close()
        try:
            shown.wait(10)
        except subprocess.TimeoutExpired:
            shown.kill()
            shown.wait()


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    driver, windows = sys.argv[1], sys.argv[2:] or WINDOWS
    env = dict(os.environ)
    xvfb, display = start_display()
    helpers = []
    try:
        env["DISPLAY"] = display
        env.pop("WAYLAND_DISPLAY", None)
        helpers = start_buses(env)
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"])
        import pyatspi  # after the buses: it finds the accessibility bus as it loads
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        failed = 0
        for window_name in windows:
            problems = check_window(driver, window_name, env, pyatspi)
            for problem in problems:
                print("%s: %s" % (window_name, problem))
            print("%s %s" % ("FAIL" if problems else "ok  ", window_name))
            failed += bool(problems)
        print("%d passed, %d failed" % (len(windows) - failed, failed))
        return 1 if failed else 0
    finally:
        for process in helpers + [xvfb]:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(main())
