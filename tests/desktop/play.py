#!/usr/bin/env python3
"""Plays the real program in a real window, with real clicks and keys. Usage: play.py PROGRAM"""

import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/scripts"))
from desktop import Desktop, wait_for

PROGRAM = Path(sys.argv[1]).resolve()
PLAY, USE_TOKEN, YES = (576, 430), (576, 272), (576, 270)
SLOTS = (297, 571), (582, 581)
LEFT_BUTTON, PAUSE = (25, 25), (1116, 760)
SKIPPED, UNLOCKED = 1, 2


def check(holds, what):
    print(("ok: " if holds else "FAILED: ") + what, flush=True)
    if not holds:
        sys.exit(1)


def changes(desktop, point, action):
    """Whether the action makes the screen change at a point."""
    before = desktop.pixel(*point)
    action()
    return wait_for(lambda: desktop.pixel(*point) != before, 10)


def open_level(desktop, slot):
    game = desktop.start(PROGRAM, stderr=subprocess.PIPE)
    check(wait_for(desktop.shows_title_screen), "the title screen shows")
    desktop.focus_game()
    check(changes(desktop, SLOTS[slot], lambda: desktop.click(*PLAY)), "a click on Play shows the levels")
    check(changes(desktop, PAUSE, lambda: desktop.click(*SLOTS[slot])), f"a click opens level {slot + 1}")
    return game


def walk_and_throw(desktop):
    """Whether a held key starts the level, and then lights its button."""
    time.sleep(1)
    lit = changes(desktop, LEFT_BUTTON, lambda: desktop.xdotool("keydown", "Left"))
    desktop.xdotool("key", "space", "sleep", 0.2, "keyup", "Left")
    return lit


def skip_level(desktop):
    """Tries again and again, since on a slow machine the ninja may be hit before he can pause."""
    for _ in range(10):
        desktop.xdotool("key", "Escape", "sleep", 0.2)
        desktop.click(*USE_TOKEN)
        desktop.click(*YES)
        if wait_for(lambda: desktop.read_save()["LevelState001"] == SKIPPED, 5):
            return True
        walk_and_throw(desktop)
    return False


def end(desktop, game, how):
    game.send_signal(how)
    complaints = game.communicate(timeout=30)[1].decode()
    check(game.returncode == 0 and not complaints, f"{how.name} ends it cleanly {complaints}")
    wait_for(desktop.is_blank)


def refuses(desktop, status, *arguments):
    program = desktop.start(PROGRAM, *arguments, stderr=subprocess.PIPE)
    return len(program.communicate(timeout=30)[1].splitlines()) == 1 and program.returncode == status


with Desktop() as desktop:
    game = open_level(desktop, 0)
    check(any(walk_and_throw(desktop) for _ in range(3)), "keys start the level and play it")
    check(skip_level(desktop), "a token skips the level")
    end(desktop, game, signal.SIGTERM)

    game = open_level(desktop, 1)
    save = desktop.read_save()
    check((save["LevelState002"], save["Tokens"]) == (UNLOCKED, 0), "the progress is still there")
    end(desktop, game, signal.SIGINT)

    check(refuses(desktop, 2, "--size", "1x1"), "a bad argument gets one line and status 2")
    del desktop.environment["DISPLAY"]
    check(refuses(desktop, 1), "no display gets one line and status 1")
