#!/usr/bin/env python3
"""Measures the real program's start time, memory and idle processor time against a bare SDL window.

It needs the release build with its benchmarks (./test makes it), and takes about four minutes."""

import os
import plistlib
import statistics
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "tools/scripts"))
from desktop import Desktop, wait_for

BUILD = ROOT / "build/release"
GAME = [BUILD / "kestrova"]
BARE = [BUILD / "kestrova-bare-window", BUILD / "assets/levels/level001.jpg"]
STARTS = 15
LEVELS = 78
PLAY, OPTIONS, CREDITS, BACK, NEXT = (576, 430), (576, 318), (576, 206), (149, 60), (974, 60)
QUIT_TO_MENU = (576, 384)
SLOTS = (297, 571), (582, 581), (869, 576), (299, 285), (583, 293), (871, 285)


def stop(desktop, process):
    process.terminate()
    process.wait()
    wait_for(desktop.is_blank)


def start_seconds(desktop, command, is_ready):
    began = time.monotonic()
    process = desktop.start(*command)
    assert wait_for(is_ready)
    seconds = time.monotonic() - began
    stop(desktop, process)
    return seconds


def peak_megabytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def processor_share(process, seconds=5):
    def used():
        fields = Path(f"/proc/{process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    time.sleep(1)
    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def visit_level(desktop, level):
    """From the title screen into the level's play, and back through the pause menu."""
    page, slot = divmod(level - 1, len(SLOTS))
    for point in [PLAY, *[NEXT] * page, SLOTS[slot]]:
        desktop.click(*point)
    for _ in range(10):
        desktop.xdotool("sleep", 0.7, "key", "space", "sleep", 0.6, "key", "Escape")
        desktop.click(*QUIT_TO_MENU)
        if wait_for(desktop.shows_title_screen, 1):
            return
    sys.exit(f"Lost the way in level {level}")


def report(what, ours, bare, unit):
    print(f"{what:<42}{ours:8.3f} against {bare:8.3f} {unit:<6}{ours / bare:6.2f} times", flush=True)


with Desktop() as desktop:
    pairs = [(start_seconds(desktop, GAME, desktop.shows_title_screen),
              start_seconds(desktop, BARE, lambda: not desktop.is_blank())) for _ in range(STARTS)]
    report("Start to the title screen (median)", *map(statistics.median, zip(*pairs)), "s")

    bare = desktop.start(*BARE)
    bare_share, bare_memory = processor_share(bare), peak_megabytes(bare)
    stop(desktop, bare)

    # A save from before there were digests is taken as it is.
    unlocked = {f"LevelState{level:03}": 2 for level in range(1, LEVELS)}
    (desktop.folder / "kestrova/userdata.plist").write_bytes(plistlib.dumps({**unlocked, "LevelsCount": LEVELS - 1}))
    game = desktop.start(*GAME)
    assert wait_for(desktop.shows_title_screen)
    desktop.focus_game()
    report("Processor time in a still menu", processor_share(game), bare_share, "cores")
    desktop.xdotool("search", "--maxdepth", 0, "--name", "", "windowfocus")
    report("Processor time in the background", processor_share(game), bare_share, "cores")
    desktop.focus_game()

    for point in (OPTIONS, BACK, CREDITS, BACK):
        desktop.click(*point)
        time.sleep(0.3)
    for level in range(1, LEVELS + 1):
        visit_level(desktop, level)
        if level in (6, LEVELS // 2, LEVELS):
            report(f"Peak memory, all screens and {level} levels", peak_megabytes(game), bare_memory, "MB")
