"""Runs programs on a virtual screen of their own, and plays the person in front of it."""

import contextlib
import mmap
import os
import plistlib
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1152, 768  # The game's default window, which fills the screen.


def wait_for(condition, seconds=30):
    """Whether the condition comes true in time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.002)
    return True


class Desktop(contextlib.ExitStack):
    """An Xvfb screen, and a temporary home for the game's save. Points count from the bottom-left corner."""

    def __enter__(self):
        super().__enter__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.environment = {**os.environ, "XDG_DATA_HOME": str(self.folder), "SDL_AUDIODRIVER": "dummy"}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", self.folder,
                            "-screen", "0", f"{WIDTH}x{HEIGHT}x24", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            self.screen = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))
        return self

    def start(self, *command, stdout=subprocess.DEVNULL, **options):
        """Starts a program in another folder than ours. It is ended with the desktop at the latest."""
        process = subprocess.Popen(command, env=self.environment, cwd=self.folder, stdout=stdout, **options)
        self.enter_context(process)
        self.callback(process.terminate)
        return process

    def pixel(self, x, y):
        header_size, = struct.unpack_from(">I", self.screen, 0)
        palette_entries, = struct.unpack_from(">I", self.screen, 76)
        offset = header_size + 12 * palette_entries + 4 * ((HEIGHT - 1 - y) * WIDTH + x)
        blue, green, red = self.screen[offset:offset + 3]
        return red, green, blue

    def is_blank(self):
        return self.pixel(WIDTH // 2, HEIGHT // 2) == (0, 0, 0)

    def shows_title_screen(self):
        red, green, blue = self.pixel(730, 420)  # On the green play button.
        return green > red + 40 and green > blue + 40

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=30)

    def focus_game(self):
        self.xdotool("search", "--sync", "--name", "^Kestrova$", "windowfocus", "--sync")

    def click(self, x, y):
        self.xdotool("mousemove", x, HEIGHT - y, "click", 1)

    def read_save(self):
        return plistlib.loads((self.folder / "kestrova/userdata.plist").read_bytes())
