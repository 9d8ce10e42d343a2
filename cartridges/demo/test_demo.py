#!/usr/bin/env python3
"""End-to-end tests of the demo cartridge, run headless through nurv-pc-demo.

What they hold the demo to: the A button adds one to a counter that lives in
block 0 of the EEPROM save and survives restarts, the counter is shown in the
panel at the top left, the demo keeps the processor busy for most of every
frame without ever missing a vertical blank, and a run depends on nothing but
its keys and its save.

The save block's layout ("DEMO", the count as a little-endian halfword, then
its complement) and the panel's place (text at x = 12 + 8 i, y = 8, in 8x8
cells) are the demo's own documented choices; the glyph shapes below are the
demo font's, written out again here so that the picture is read back without
the demo's code.

Usage: test_demo.py (with NURV_DEMO set to nurv-pc-demo and NURV_DEMO_IMAGE to
demo.gba), or test_demo.py ClassName to run one group.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

BINARY = os.environ.get("NURV_DEMO", "")
IMAGE = os.environ.get("NURV_DEMO_IMAGE", "")
REVIEW = ["--headless", "--benchmark", "--mute"]

KEY_A = 0x001
KEY_SELECT = 0x004
KEY_RIGHT = 0x010
KEY_DOWN = 0x080

# Instructions in one frame when the processor never halts: 280,896 cycles
# at 3 cycles per instruction.
FRAME_INSTRUCTIONS = 280896 // 3

# The demo font's characters as the panel shows them, rows top to bottom.
GLYPHS = {
    " ": ["........"] * 8,
    "0": [".XXXXX..", "XX...XX.", "XX..XXX.", "XX.X.XX.", "XXX..XX.", "XX...XX.", ".XXXXX..", "........"],
    "1": ["..XX....", ".XXX....", "XXXX....", "..XX....", "..XX....", "..XX....", "XXXXXX..", "........"],
    "2": [".XXXXX..", "XX...XX.", ".....XX.", "...XXX..", ".XXX....", "XX......", "XXXXXXX.", "........"],
    "3": [".XXXXX..", "XX...XX.", ".....XX.", "..XXXX..", ".....XX.", "XX...XX.", ".XXXXX..", "........"],
    "4": ["....XX..", "...XXX..", "..XXXX..", ".XX.XX..", "XXXXXXX.", "....XX..", "....XX..", "........"],
    "5": ["XXXXXXX.", "XX......", "XXXXXX..", ".....XX.", ".....XX.", "XX...XX.", ".XXXXX..", "........"],
    "6": ["..XXXX..", ".XX.....", "XX......", "XXXXXX..", "XX...XX.", "XX...XX.", ".XXXXX..", "........"],
    "7": ["XXXXXXX.", ".....XX.", "....XX..", "...XX...", "..XX....", "..XX....", "..XX....", "........"],
    "8": [".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXX..", "........"],
    "9": [".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXXX.", ".....XX.", "....XX..", ".XXXX...", "........"],
    "A": [".XXXXX..", "XX...XX.", "XX...XX.", "XXXXXXX.", "XX...XX.", "XX...XX.", "XX...XX.", "........"],
    "E": ["XXXXXXX.", "XX......", "XX......", "XXXXXX..", "XX......", "XX......", "XXXXXXX.", "........"],
    "K": ["XX...XX.", "XX..XX..", "XX.XX...", "XXXX....", "XX.XX...", "XX..XX..", "XX...XX.", "........"],
    "P": ["XXXXXX..", "XX...XX.", "XX...XX.", "XXXXXX..", "XX......", "XX......", "XX......", "........"],
    "S": [".XXXXX..", "XX...XX.", "XX......", ".XXXXX..", ".....XX.", "XX...XX.", ".XXXXX..", "........"],
    "V": ["XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", ".XX.XX..", "..XXX...", "...X....", "........"],
    "%": ["XX...X..", "XX..XX..", "...XX...", "..XX....", ".XX..XX.", "XX...XX.", "........", "........"],
}
PANEL_X, PANEL_Y, PANEL_CHARS = 12, 8, 10


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    header = b"P6\n240 160\n255\n"
    assert data.startswith(header), "unexpected screenshot header"
    return data[len(header):]


def panel_text(pixels):
    """Reads the panel's ten characters from a 240x160 RGB screenshot. The
    text is drawn in shades from white to orange, all with full red, over a
    translucent dark panel whose red never comes near full."""
    text = ""
    for i in range(PANEL_CHARS):
        rows = []
        for y in range(8):
            row = ""
            for x in range(8):
                px = PANEL_X + 8 * i + x
                py = PANEL_Y + y
                red = pixels[(py * 240 + px) * 3]
                row += "X" if red == 255 else "."
            rows.append(row)
        found = [c for c, g in GLYPHS.items() if g == rows]
        text += found[0] if found else "?"
    return text


def save_block(count):
    """Block 0 of the save as the demo writes it for a count."""
    return b"DEMO" + bytes([count & 0xFF, count >> 8, ~count & 0xFF, (~count >> 8) & 0xFF])


class DemoRun(unittest.TestCase):
    def setUp(self):
        if not BINARY or not IMAGE:
            self.skipTest("NURV_DEMO and NURV_DEMO_IMAGE are not set")
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.dir, "data"), SDL_AUDIODRIVER="dummy")

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def run_demo(self, frames, events=(), extra=()):
        """Runs the demo for a number of frames with key events (first frame,
        end frame, mask); returns the statistics and the screenshot pixels."""
        script = self.path("input.txt")
        with open(script, "w") as f:
            for first, end, mask in events:
                f.write(f"{first} {end} {mask:x}\n")
        stats = self.path("stats.json")
        shot = self.path("shot.ppm")
        proc = subprocess.run(
            [BINARY, IMAGE, *REVIEW, "--frames", str(frames), "--input-script", script,
             "--stats", stats, "--screenshot", shot, "--save", self.path("demo.sav"), *extra],
            cwd=self.dir, env=self.env, capture_output=True, text=True, timeout=300)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(stats) as f:
            result = json.load(f)
        self.assertEqual(result["unsupported"], 0)
        self.assertFalse(result["stopped"])
        return result, read_ppm(shot)

    def save_file(self):
        with open(self.path("demo.sav"), "rb") as f:
            return f.read()


class SaveCounter(DemoRun):
    def test_the_count_survives_restarts_and_is_shown(self):
        stats, pixels = self.run_demo(120, [(40, 41, KEY_A)])
        self.assertEqual(stats["save_writes"], 1)
        data = self.save_file()
        self.assertEqual(len(data), 8192)
        self.assertEqual(data[:8], save_block(1))
        self.assertEqual(data[8:], b"\xff" * (8192 - 8), "only block 0 is written")
        self.assertEqual(panel_text(pixels), "SAVES 0001")

        # Two more presses in a second run, then a run that only looks.
        self.run_demo(120, [(30, 32, KEY_A), (60, 61, KEY_A)])
        self.assertEqual(self.save_file()[:8], save_block(3))
        stats, pixels = self.run_demo(60)
        self.assertEqual(stats["save_writes"], 0, "nothing changed, nothing written")
        self.assertEqual(panel_text(pixels), "SAVES 0003")

    def test_holding_a_counts_once(self):
        stats, pixels = self.run_demo(120, [(20, 90, KEY_A)])
        self.assertEqual(self.save_file()[:8], save_block(1))
        self.assertEqual(panel_text(pixels), "SAVES 0001")

    def test_a_damaged_block_counts_from_zero(self):
        # Each damaged block must read as 0, so the next press makes it 1.
        cases = [
            ("erased chip", b"\xff" * 8),
            ("wrong complement", b"DEMO" + bytes([5, 0, 0xfa, 0xfe])),
            ("wrong tag", b"DEMX" + bytes([5, 0, 0xfa, 0xff])),
        ]
        for name, block in cases:
            with self.subTest(name):
                with open(self.path("demo.sav"), "wb") as f:
                    f.write(block + b"\xff" * (8192 - 8))
                self.run_demo(60, [(30, 31, KEY_A)])
                self.assertEqual(self.save_file()[:8], save_block(1))

    def test_a_good_block_is_read_back(self):
        with open(self.path("demo.sav"), "wb") as f:
            f.write(save_block(1234) + b"\xff" * (8192 - 8))
        stats, pixels = self.run_demo(60)
        self.assertEqual(panel_text(pixels), "SAVES 1234")
        self.run_demo(60, [(30, 31, KEY_A)])
        self.assertEqual(self.save_file()[:8], save_block(1235))


class Workload(DemoRun):
    def test_busy_most_of_every_frame_without_missing_one(self):
        # Select shows the busiest frame so far in per cent of a frame; below
        # 100 means every frame's work ended before the next vertical blank.
        # The gem is moved and changes shape on the way, so every shape is
        # drawn.
        events = [(100, 140, KEY_RIGHT | KEY_DOWN), (200, 201, 0x002), (300, 301, 0x002),
                  (400, 401, 0x002), (500, 501, KEY_A), (590, 600, KEY_SELECT)]
        stats, pixels = self.run_demo(600, events)
        text = panel_text(pixels)
        self.assertTrue(text.startswith("PEAK% 00"), text)
        self.assertLess(int(text[6:]), 100)
        per_frame = stats["instructions"] / stats["frames"]
        self.assertGreater(per_frame, 70000)
        self.assertLess(per_frame, 0.97 * FRAME_INSTRUCTIONS)

    def test_runs_depend_only_on_keys_and_save(self):
        events = [(50, 80, KEY_RIGHT), (90, 91, KEY_A)]
        hashes = []
        for run in range(2):
            path = self.path(f"demo.sav")
            if os.path.exists(path):
                os.remove(path)
            stats, _ = self.run_demo(150, events, ["--frame-hashes", self.path(f"hashes{run}.txt")])
            with open(self.path(f"hashes{run}.txt")) as f:
                hashes.append((f.read(), stats["state_hash"], stats["audio_hash"], stats["cycles"]))
        self.assertEqual(hashes[0], hashes[1])
        frames = hashes[0][0].splitlines()
        self.assertEqual(len(frames), 150)
        self.assertGreater(len(set(line.split()[1] for line in frames)), 100, "the picture moves")

    def test_sound_is_playing(self):
        stats, _ = self.run_demo(300, extra=["--audio-dump", self.path("sound.raw")])
        with open(self.path("sound.raw"), "rb") as f:
            data = f.read()
        samples = [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data), 2)]
        self.assertEqual(len(samples), 2 * stats["audio_samples"])
        loud = sum(1 for s in samples if abs(s) > 200)
        self.assertGreater(loud, len(samples) // 4, "most of the run is audible")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]])
