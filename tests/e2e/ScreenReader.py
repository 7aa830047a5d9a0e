#!/usr/bin/python3
"""Plays Trisk with the keyboard alone and listens on the accessibility bus
as a screen reader does (ScreenReader.sh sets the bus up).

Checks, in order:
  0. As the window comes up, whose turn it is and who plays is told as a
     notification.
  1. Tab brings the focus onto a board cell; Return places X there.
  2. A cell whose mark changes sends a name change; the move, and the
     computer's move asked for with "a" (told as the computer's), are each
     told as a notification.
  3. A new banner text comes into sight as a notification holding the text.
  4. During the pause before the end-of-game dialog the board answers
     within 100 ms; the dialog is named by the result it shows.
  5. The settings dialog is a dialog whose buttons press and whose check
     boxes toggle; Return toggles the focused one; Escape closes it.
  6. A press of the bar's Settings button through the bus is answered
     within 2 s, though it opens a modal dialog.
  7. The keys card (F1) reads each row as the key and what it does.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TRISK = sys.argv[1]
failures = []
heard = []  # (kind, role, name)


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def on_event(event):
    try:
        source = event.source
        heard.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone by the time it is looked at
        pass


def pump(seconds):
    """Runs the bus's events for a while, as a screen reader's loop would."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def until(holds, seconds=10):
    """Runs the bus's events until the check holds or the seconds are up."""
    end = time.monotonic() + seconds
    while not holds():
        if time.monotonic() > end:
            return False
        pump(0.05)
    return True


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.1)


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "trisk":
            return app
    return None


def told(kind, role, name):
    return any(h[0].startswith(kind) and h[1] == role and h[2] == name and h[3] for h in heard)


def named(role, name):
    return lambda node: node.getRoleName() == role and node.name == name


for kind in ("object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-name", "window:activate"):
    pyatspi.Registry.registerEventListener(on_event, kind)

program = subprocess.Popen([TRISK])
try:
    app = None
    for _ in range(100):
        pump(0.1)
        app = application()
        if app is not None and find(app, named("push button", "Close")) is not None:
            break
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        sys.exit(1)
    subprocess.run(["xdotool", "search", "--sync", "--name", "Velka", "windowactivate", "--sync"], check=True)
    pump(0.5)

    # 0. The first news: whose turn, and who plays.
    check(until(lambda: told("object:state-changed:showing", "notification",
                             "New game, X to move. X and O take turns.")),
          "the start is told: whose turn and who plays")

    # 1. The first Tab lands on the board's centre cell; Return plays there.
    heard.clear()
    keys("Tab")
    check(until(lambda: told("object:state-changed:focused", "push button", "Centre, empty")),
          "Tab brings the focus onto the centre cell")
    keys("Up", "Left")
    check(until(lambda: told("object:state-changed:focused", "push button", "Top left, empty")),
          "the arrows move the focus among the cells")

    # 2. The move is heard as the cell's new name.
    heard.clear()
    keys("Return")
    check(until(lambda: any(h[0].startswith("object:property-change:accessible-name") and h[2] == "Top left, X"
                            for h in heard)),
          "Return places X, heard as the cell's new name")
    check(until(lambda: told("object:state-changed:showing", "notification", "X, top left.")),
          "the move is told as a notification")
    # The computer's move, asked for: the centre against a corner.
    heard.clear()
    keys("a")
    check(until(lambda: told("object:state-changed:showing", "notification", "Computer: O, centre.")),
          "the computer's move is told as a notification (%s)" % [h[2] for h in heard if h[1] == "notification"])

    # 3. A banner comes into sight as a notification.
    heard.clear()
    keys("s")
    check(until(lambda: told("object:state-changed:showing", "notification", "Game saved!")),
          "the banner comes into sight as a notification with its text")

    # 4. X top centre, O bottom right, X top right: X wins. During the
    # pause before the dialog the window still answers the bus.
    heard.clear()
    keys("Right", "Return", "Down", "Down", "Right", "Return", "Up", "Up")
    is_dialog = lambda n: n.getRoleName() == "dialog"
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    time.sleep(0.15)
    asked = time.monotonic()
    cell = find(application(), named("push button", "Top right, X"))
    answered = time.monotonic() - asked
    paused = find(application(), is_dialog) is None
    check(cell is not None and paused and answered < 0.1,
          "during the pause before the dialog the board answers in %d ms" % (answered * 1000))
    until(lambda: find(application(), is_dialog) is not None)
    dialog = find(application(), is_dialog)
    check(dialog is not None and dialog.name == "X has won!",
          "the end-of-game dialog is named by its result (%s)" % (dialog.name if dialog else "none"))
    keys("Return")  # "Play again", focused as the dialog opens
    until(lambda: find(application(), is_dialog) is None)

    # 6. The bar's Settings button, pressed through the bus, answers at once.
    app = application()
    menu = find(app, named("push button", "Menu"))
    menu.queryAction().doAction(0)
    settings_button = find(app, named("push button", "Settings"))
    # Pressable once it has risen into the bar.
    until(lambda: settings_button.queryAction().nActions > 0)
    started = time.monotonic()
    settings_button.queryAction().doAction(0)
    answered = time.monotonic() - started
    check(answered < 2.0, "a press of Settings through the bus is answered in %.2f s" % answered)

    # 5. The settings dialog: buttons press, check boxes toggle, Return
    # toggles the focused one, Escape closes it.
    until(lambda: find(application(), named("dialog", "Settings")) is not None)
    settings = find(application(), named("dialog", "Settings"))
    check(settings is not None, "the settings dialog is a dialog named Settings")
    if settings is not None:
        close = find(settings, named("push button", "Close"))
        check(close is not None and "Press" in [close.queryAction().getName(i)
                                                for i in range(close.queryAction().nActions)],
              "its buttons are push buttons that press")
        sound = find(settings, named("check box", "Enable sound"))
        check(sound is not None and "Toggle" in [sound.queryAction().getName(i)
                                                 for i in range(sound.queryAction().nActions)],
              "its check boxes toggle")
        was = sound.getState().contains(pyatspi.STATE_CHECKED)
        keys("Return")
        check(until(lambda: sound.getState().contains(pyatspi.STATE_CHECKED) != was),
              "Return toggles the focused check box")
        keys("Escape")
        check(until(lambda: find(application(), named("dialog", "Settings")) is None), "Escape closes the settings")

    # 7. The keys card: each row read as the key and what it does.
    keys("F1")
    until(lambda: find(application(), named("dialog", "Keys")) is not None)
    card = find(application(), named("dialog", "Keys"))
    check(card is not None and find(card, named("label", "n, r: Starts a new game.")) is not None,
          "the keys card reads a row as its key and what it does")
    keys("Escape")
finally:
    program.terminate()
    try:
        program.wait(5)
    except subprocess.TimeoutExpired:
        program.kill()

sys.exit(1 if failures else 0)
