#!/usr/bin/env python3
"""End-to-end tests of nurv-pc, driven from outside.

Each test runs a nurv-pc-<cartridge> binary headless in a fresh temporary
working directory with its own user folder (XDG_DATA_HOME), and checks only
what a user or a review script can see: the exit status, the standard streams
and the files written. Expected values come from the rules of the program's
outputs and from the test cartridges' documented behaviour (see
cartridges/e2e), never from earlier runs.

Run one group: test_e2e.py GroupName (the class name), or all without argument.
"""
import json
import os
import queue
import re
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import overlay_model  # noqa: E402
import x11_session  # noqa: E402

def _given(name):
    value = os.environ.get(name, "")
    return os.path.abspath(value) if value else ""


KEYS = _given("NURV_E2E_KEYS")
SAVE = _given("NURV_E2E_SAVE")
UNDEF = _given("NURV_E2E_UNDEF")
HALT = _given("NURV_E2E_HALT")
IRQ = _given("NURV_E2E_IRQ")
IMAGES = _given("NURV_E2E_IMAGES")
GENERATED = _given("NURV_E2E_GENERATED")

ROM_SIZE = 4 * 1024 * 1024
FRAME_BYTES = 240 * 160 * 4
PPM_HEADER = b"P6\n240 160\n255\n"
FRAME_CYCLES = 280896
FIRST_FRAME_CYCLES = 160 * 1232
SLICE_CYCLES = 96 * 3
REVIEW = ["--headless", "--benchmark", "--mute"]

HELP = """NURV PC - supply your own supported ROM
nurv-pc ROM, or --rom FILE --save FILE --bindings FILE --reset-save
--fullscreen --aspect-fit --no-vsync --no-focus-pause --mute
Esc / controller Guide: PC menu; F11 / Alt+Enter: fullscreen
F8: screenshot; hold Tab: 3x; hold grave: half speed
Keyboard: X/Z A/B, Enter/Backspace Start/Select, arrows, S/A shoulders
Controllers: south/east A/B, Options/Menu Start, Create/Back Select
Review: --headless --benchmark --frames N --input-script FILE
--stats FILE --frame-hashes FILE --frame-times FILE --audio-dump FILE --screenshot FILE
--video FILE --video-start N --video-end N --snapshots DIR
--interpreter --trace --coverage FILE --unknown-log FILE
--ui-script FILE (frame action pairs for host review automation)
"""

STATS_KEYS = [
    "frames", "pc", "instructions", "compiled_steps", "fallback_steps", "unknown_targets",
    "unsupported", "functions_compiled", "state_hash", "cycles", "audio_samples", "audio_hash",
    "save_writes", "elapsed_seconds", "cpu_seconds", "audio_underruns", "audio_max_queue_ms",
    "audio_backpressure_seconds", "stopped",
]

# Colours of the keys cartridge after the 5-bit to 8-bit expansion
# floor(c * 255 / 31): BGR555 0x001F is pure red, 0x03E0 pure green.
RED = (255, 0, 0)
GREEN = (0, 255, 0)


def image(name):
    return os.path.join(IMAGES, name + ".gba")


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def function_count(cartridge):
    """The build constant that the translator wrote into the cartridge's module."""
    with open(os.path.join(GENERATED, cartridge, "entries.cpp")) as f:
        m = re.search(r"recompiled_function_count = (\d+)", f.read())
    return int(m.group(1))


def counting_script(frames):
    """An input script under which the keys cartridge's picture of frame F shows
    F in binary (band i green = bit i): pass F - 1 holds the mask F."""
    return "".join(f"{f - 1} {f} {f:x}\n" for f in range(1, frames + 1))


def shown_number(bands):
    value = 0
    for i, colour in enumerate(bands):
        if colour == GREEN:
            value |= 1 << i
        elif colour != RED:
            raise AssertionError(f"band {i} has colour {colour}")
    return value


def fnv1a_pixels(block):
    """32-bit FNV-1a taking one whole little-endian pixel per step."""
    h = 0x811C9DC5
    for (p,) in struct.iter_unpack("<I", block):
        h = ((h ^ p) * 16777619) & 0xFFFFFFFF
    return h


def fnv1a64_samples(data):
    """64-bit FNV-1a over whole 16-bit sample values."""
    h = 0xCBF29CE484222325
    for (v,) in struct.iter_unpack("<H", data):
        h = ((h ^ v) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def crc32_reference(data):
    """Bitwise CRC-32, written out so the test does not lean on a library."""
    crc = 0xFFFFFFFF
    table = []
    for n in range(256):
        c = n
        for _ in range(8):
            c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
        table.append(c)
    for b in data:
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8)
    return crc ^ 0xFFFFFFFF


def band_colours(rgb):
    """Colour of each of the keys cartridge's ten 16-row bands (checks that the
    band is uniform)."""
    colours = []
    for band in range(10):
        first = None
        for row in range(16 * band, 16 * band + 16):
            for x in (0, 119, 239):
                i = 3 * (row * 240 + x)
                c = tuple(rgb[i:i + 3])
                if first is None:
                    first = c
                elif c != first:
                    raise AssertionError(f"band {band} is not uniform at row {row} x {x}")
        colours.append(first)
    return colours


def bgra_to_rgb(block):
    out = bytearray(240 * 160 * 3)
    for i in range(240 * 160):
        b, g, r, a = block[4 * i:4 * i + 4]
        if a != 0xFF:
            raise AssertionError(f"pixel {i} has alpha {a:#x}")
        out[3 * i:3 * i + 3] = bytes((r, g, b))
    return bytes(out)


class StderrLines:
    """The standard error lines of a running program, read in the background,
    so that a test can wait for a line with a deadline."""

    def __init__(self, proc):
        self.lines = queue.Queue()
        self.seen = []
        self.thread = threading.Thread(target=self._pump, args=(proc.stderr,), daemon=True)
        self.thread.start()

    def _pump(self, stream):
        try:
            for line in stream:
                self.lines.put(line)
        except (ValueError, OSError):
            pass  # the test closed the stream
        self.lines.put(None)

    def wait_for(self, prefix, timeout=20.0):
        """The first further line that starts with `prefix`; None when the
        program ended or the time ran out first."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                return None
            if line is None:
                self.lines.put(None)
                return None
            self.seen.append(line)
            if line.startswith(prefix):
                return line


class Run:
    def __init__(self, proc):
        self.status = proc.returncode
        self.out = proc.stdout
        self.err = proc.stderr


class E2E(unittest.TestCase):
    def setUp(self):
        for path in (KEYS, SAVE, UNDEF, HALT, IRQ):
            if not path or not os.path.exists(path):
                self.fail("the e2e cartridge binaries are not built (NURV_E2E_* unset)")
        self.dir = tempfile.mkdtemp(prefix="nurv-e2e-")
        self.xdg = os.path.join(self.dir, "xdg")
        os.mkdir(self.xdg)
        self.cwd = os.path.join(self.dir, "work")
        os.mkdir(self.cwd)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    @property
    def user(self):
        return os.path.join(self.xdg, "brenquil", "NURV")

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, text):
        p = self.path(name)
        with open(p, "w") as f:
            f.write(text)
        return p

    def run_nurv(self, binary, *args, env=None, timeout=90, no_stderr=False):
        environment = dict(os.environ)
        environment["XDG_DATA_HOME"] = self.xdg
        environment["SDL_AUDIODRIVER"] = "dummy"
        environment.pop("SDL_VIDEODRIVER", None)
        if env:
            environment.update(env)
        # no_stderr starts the program with its standard error closed, as a
        # program launched without a console.
        proc = subprocess.run([binary, *args], cwd=self.cwd, env=environment,
                              stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL if no_stderr else subprocess.PIPE,
                              preexec_fn=(lambda: os.close(2)) if no_stderr else None,
                              text=True, timeout=timeout)
        return Run(proc)

    def review(self, binary, cartridge, frames, *args, **kw):
        """A headless benchmark run of `frames` frames with statistics."""
        stats = self.path("stats.json")
        if os.path.exists(stats):
            os.remove(stats)
        run = self.run_nurv(binary, "--rom", image(cartridge), *REVIEW, "--frames", str(frames),
                            "--stats", stats, *args, **kw)
        run.stats = self.read_stats(stats) if os.path.exists(stats) else None
        return run

    def read_stats(self, path):
        with open(path) as f:
            text = f.read()
        self.assertTrue(text.endswith("}\n"), text)
        self.assertEqual(text.count("\n"), 1, "statistics are one line")
        return json.loads(text, object_pairs_hook=lambda pairs: pairs)

    def stats_dict(self, run):
        self.assertIsNotNone(run.stats, run.err)
        return dict(run.stats)

    def quit_script(self):
        return self.write("quit.txt", "0 quit\n")

    def assertOk(self, run):
        self.assertEqual(run.status, 0, run.err)


class CommandLine(E2E):
    def test_help_is_the_twelve_lines_and_ends_with_status_zero(self):
        for args in (["--help"], ["--mute", "--help", "--bogus"]):
            run = self.run_nurv(KEYS, *args)
            self.assertEqual(run.status, 0)
            self.assertEqual(run.out, HELP)
            self.assertEqual(len(run.out.splitlines()), 12)
        # An argument rejected before --help ends the program first.
        run = self.run_nurv(KEYS, "--bogus", "--help")
        self.assertEqual(run.status, 2)
        self.assertEqual(run.out, "")

    def test_unknown_options_end_with_status_two(self):
        # Each refusal names the argument and says what is wrong with it.
        cases = [
            (["--bogus"], "Unknown option: --bogus"),
            (["-x"], "Unknown option: -x"),
            (["--rom", "a.gba", "b.gba"],
             "Unexpected argument b.gba: a ROM was already given (a.gba)"),
            (["a.gba", "b.gba"], "Unexpected argument b.gba: a ROM was already given (a.gba)"),
            (["--frames"], "Missing value for --frames (a whole number)"),
            (["--save"], "Missing value for --save (a file)"),
            (["--snapshots"], "Missing value for --snapshots (a folder)"),
            (["--Mute"], "Unknown option: --Mute"),  # names are case-sensitive
        ]
        for args, message in cases:
            with self.subTest(args=args):
                run = self.run_nurv(KEYS, *args)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(message + "\n", run.err)
                self.assertFalse(os.path.exists(self.user), "nothing starts after a bad option")

    def test_a_value_that_looks_like_an_option_is_taken_as_the_value(self):
        # "--save --mute" names a save file "--mute"; the run is not muted.
        quit_script = self.quit_script()
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), "--headless", "--save", "--mute",
                            "--ui-script", quit_script)
        self.assertOk(run)
        self.assertIn("Save: --mute\n", run.err)
        self.assertRegex(run.err, r"Audio: 32768 Hz stereo -> \d+ Hz stereo|SDL audio: ")

    def test_bad_input_scripts_end_with_status_two(self):
        quit_script = self.quit_script()
        message = "Invalid input script or more than 8192 events\n"
        # The first fault is named with the file and the line it starts on.
        cases = {
            "mask above 0x3ff": ("0 10 400\n", 1, "key mask 400 is above 3ff"),
            "first frame equals end": ("5 5 1\n", 1, "first frame 5 is not below end frame 5"),
            "first frame after end": ("0 1 1\n6 5 1\n", 2,
                                      "first frame 6 is not below end frame 5"),
            "missing field": ("0 10\n", 1, "key mask missing at the end of the file"),
            "not a number": ("0 ten 1\n", 1, "end frame is not a number"),
            "negative end frame": ("0 1 1\n\n10 -1 1\n", 3, "end frame is negative"),
            "too many events": ("0 1 1\n" * 8193, 8193, "more than 8192 events"),
            "number beyond 32 bits as mask": ("0 10 100000001\n", 1, "key mask is too large"),
        }
        for name, (text, line, what) in cases.items():
            with self.subTest(name):
                script = self.write("input.txt", text)
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW,
                                    "--input-script", script, "--ui-script", quit_script)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(f"{script}:{line}: {what}\n{message}", run.err)
        # The limit itself is accepted, and so is an empty script.
        for text in ("0 1 1\n" * 8192, "", "\n  \n", "0 1 0x3ff 1\n2 0x10\n"):
            script = self.write("input.txt", text)
            run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW,
                                "--input-script", script, "--ui-script", quit_script)
            self.assertOk(run)

    def test_bad_menu_scripts_end_with_status_two(self):
        message = "Invalid menu script or more than 256 entries\n"
        cases = {
            "unknown word": ("3 pause\n4 jump\n9 quit\n", 2, 'unknown action "jump"'),
            "negative frame": ("3 pause\n-4 resume\n", 2, "frame is negative"),
            "frame without action": ("3 pause\n9\n", 2, "frame 9 has no action"),
            "word first": ("quit 0\n", 1, "frame is not a number"),
            "more than fit": ("0 down\n" * 256 + "0 quit\n", 257, "more than 256 entries"),
        }
        for name, (text, line, what) in cases.items():
            with self.subTest(name):
                script = self.write("ui.txt", text)
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "20",
                                    "--ui-script", script)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(f"{script}:{line}: {what}\n{message}", run.err)
                self.assertNotIn("frames=", run.err, "the run did not start")
        # 256 entries fit, and every word the menu knows is taken.
        script = self.write("ui.txt", "0 pause 0 up 0 down 0 accept 0 cancel 0 fullscreen "
                            "0 screenshot 0 resume 0 pause 0 quit\n" + "0 down\n" * 246)
        self.assertOk(self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "20",
                                    "--ui-script", script))

    def test_scripts_with_a_byte_order_mark_are_accepted(self):
        # As some editors save text: a UTF-8 mark opens each file.
        bom = b"\xef\xbb\xbf"
        with open(self.path("ui.txt"), "wb") as f:
            f.write(bom + b"3 quit\n")
        with open(self.path("input.txt"), "wb") as f:
            f.write(bom + b"0 10 1\n")
        run = self.review(KEYS, "e2e_keys", 0, "--ui-script", self.path("ui.txt"),
                          "--input-script", self.path("input.txt"))
        self.assertOk(run)
        self.assertEqual(self.stats_dict(run)["frames"], 3, "the menu script's quit was read")

    def test_scripts_must_be_regular_files(self):
        # A folder would read as an empty script, and a pipe would hold the
        # program in its open for ever.
        folder = self.path("folder")
        os.mkdir(folder)
        fifo = self.path("fifo")
        os.mkfifo(fifo)
        invalid = {"--ui-script": "Invalid menu script or more than 256 entries\n",
                   "--input-script": "Invalid input script or more than 8192 events\n"}
        for option, summary in invalid.items():
            for path, reason in ((folder, "Is a directory"), (fifo, "Not a regular file")):
                with self.subTest(option=option, path=path):
                    run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, option, path,
                                        timeout=20)
                    self.assertEqual(run.status, 2, run.err)
                    self.assertIn(f"{path}: {reason}\n{summary}", run.err)

    def test_missing_script_files_end_with_status_one(self):
        missing = self.path("absent.txt")
        for option in ("--ui-script", "--input-script"):
            with self.subTest(option):
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, option, missing)
                self.assertEqual(run.status, 1, run.err)
                self.assertIn(f"{missing}: No such file or directory\n", run.err)

    def test_a_review_stream_that_cannot_be_opened_ends_with_status_one(self):
        hashes = self.path("hashes.txt")
        missing = self.path("no/such/folder/video.raw")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frame-hashes", hashes,
                            "--video", missing)
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(f"Cannot open capture output --video {missing}: No such file or "
                      "directory\n", run.err)
        self.assertTrue(os.path.exists(hashes), "the other review files are created first")
        # Every stream that fails is named with its option, path and reason.
        folder = self.path("folder")
        os.mkdir(folder)
        args = []
        for option in ("--video", "--audio-dump", "--frame-hashes", "--frame-times"):
            args += [option, folder]
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, *args)
        self.assertEqual(run.status, 1, run.err)
        for option in ("--video", "--audio-dump", "--frame-hashes", "--frame-times"):
            self.assertIn(f"Cannot open capture output {option} {folder}: Is a directory\n",
                          run.err)

    def test_unwritable_outputs_are_reported(self):
        quit_script = self.quit_script()
        stats = self.path("no/such/folder/stats.json")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--stats", stats,
                            "--ui-script", quit_script)
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(f"Statistics {stats}: No such file or directory\n", run.err)
        self.assertIn("Review output incomplete: --stats\n", run.err)
        if os.path.exists("/dev/full"):
            run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--stats",
                                "/dev/full", "--ui-script", quit_script)
            self.assertEqual(run.status, 1, run.err)
            self.assertIn("Statistics /dev/full: No space left on device\n", run.err)
            self.assertIn("Review output incomplete: --stats\n", run.err)


class RomCheck(E2E):
    def assertRefusedBeforeSdl(self, run, message):
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(message, run.err)
        self.assertNotIn("Save: ", run.err)
        self.assertFalse(os.path.exists(self.user), "the user folder comes after the ROM check")

    def test_missing_rom(self):
        missing = self.path("absent.gba")
        self.assertRefusedBeforeSdl(self.run_nurv(KEYS, "--rom", missing, *REVIEW),
                                    f"Player ROM: No such file or directory\n{missing}\n")
        self.assertRefusedBeforeSdl(self.run_nurv(KEYS, missing, *REVIEW),
                                    f"Player ROM: No such file or directory\n{missing}\n")
        # Without a path the program looks for baserom.gba in the working directory.
        self.assertRefusedBeforeSdl(
            self.run_nurv(KEYS, *REVIEW),
            "Player ROM: No such file or directory\nDrop your own cartridge .gba file onto "
            "nurv-pc, or run nurv-pc --rom FILE.\n")

    def test_size_and_identity(self):
        with open(image("e2e_keys"), "rb") as f:
            rom = f.read()
        self.assertEqual(len(rom), ROM_SIZE)
        # A ROM of the wrong size is named with the size it has.
        def wrong_size(name, size):
            return f"Expected a 4 MiB ROM: {self.path(name)} holds {size} bytes, not {ROM_SIZE}\n"
        cases = {
            "short.gba": (rom[:-1], wrong_size("short.gba", ROM_SIZE - 1)),
            "long.gba": (rom + b"\xff", wrong_size("long.gba", ROM_SIZE + 1)),
            "empty.gba": (b"", wrong_size("empty.gba", 0)),
            "changed.gba": (rom[:100] + bytes([rom[100] ^ 1]) + rom[101:],
                            "ROM does not match this recompiled build; rebuild with the "
                            "supported player ROM.\n"),
            "other.gba": (read_file(image("e2e_save")),
                          "ROM does not match this recompiled build; rebuild with the "
                          "supported player ROM.\n"),
        }
        for name, (data, message) in cases.items():
            with self.subTest(name):
                with open(self.path(name), "wb") as f:
                    f.write(data)
                self.assertRefusedBeforeSdl(self.run_nurv(KEYS, self.path(name), *REVIEW),
                                            message)
        # The image itself passes, also from the default name in the working directory.
        shutil.copy(image("e2e_keys"), os.path.join(self.cwd, "baserom.gba"))
        run = self.run_nurv(KEYS, *REVIEW, "--ui-script", self.quit_script())
        self.assertOk(run)
        self.assertTrue(os.path.isdir(self.user))

    def test_a_folder_or_a_pipe_is_refused_for_what_it_is(self):
        # A pipe would hold the program in its open for ever, waiting for a writer.
        folder = self.path("folder.gba")
        os.mkdir(folder)
        pipe = self.path("pipe.gba")
        os.mkfifo(pipe)
        for path, message in ((folder, "Is a directory"), (pipe, "Not a regular file")):
            with self.subTest(path):
                run = self.run_nurv(KEYS, "--rom", path, *REVIEW, timeout=30)
                self.assertRefusedBeforeSdl(run, f"Player ROM: {message}\n{path}\n")
                self.assertNotIn("Expected a 4 MiB ROM", run.err)
        os.mkfifo(os.path.join(self.cwd, "baserom.gba"))
        self.assertRefusedBeforeSdl(
            self.run_nurv(KEYS, *REVIEW, timeout=30),
            "Player ROM: Not a regular file\nDrop your own cartridge .gba file onto nurv-pc, "
            "or run nurv-pc --rom FILE.\n")

    def test_the_two_images_really_differ_in_crc(self):
        # Guards the refusal case above: a refusal must come from the CRC.
        with open(image("e2e_keys"), "rb") as a, open(image("e2e_save"), "rb") as b:
            self.assertNotEqual(crc32_reference(a.read()), crc32_reference(b.read()))


class Statistics(E2E):
    def test_a_run_quit_in_its_first_input_pass(self):
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW,
                            "--ui-script", self.quit_script())
        self.assertOk(run)
        default_stats = os.path.join(self.user, "last-run.json")
        stats = self.read_stats(default_stats)
        self.assertEqual([k for k, _ in stats], STATS_KEYS)
        s = dict(stats)
        self.assertEqual(s["frames"], 0)
        self.assertEqual(s["pc"], "08000000")
        self.assertEqual(s["instructions"], 0)
        self.assertEqual(s["cycles"], 0)
        self.assertEqual(s["audio_hash"], "cbf29ce484222325")
        self.assertEqual(s["functions_compiled"], function_count("e2e_keys"))
        self.assertIs(s["stopped"], False)
        self.assertEqual(s["audio_max_queue_ms"], 0)
        self.assertEqual(s["audio_underruns"], 0)
        lines = run.err.splitlines()
        self.assertIn(f"Save: {os.path.join(self.user, 'nurv.sav')}", lines)
        self.assertIn(f"Bindings: {os.path.join(self.user, 'bindings.ini')}", lines)
        self.assertTrue(any(re.fullmatch(
            r"timers=[0-9a-f]{4}/[0-9a-f]{4} [0-9a-f]{4}/[0-9a-f]{4} IE=[0-9a-f]{4} "
            r"IF=[0-9a-f]{4} irq=[01] lr=[0-9a-f]{8}", line) for line in lines), run.err)
        self.assertTrue(any(re.fullmatch(
            r"interrupted=[0-9a-f]{8} return=[0-9a-f]{8} hook=[0-9a-f]{8}", line)
            for line in lines), run.err)
        self.assertIn("frames=0 pc=08000000 cpsr=000000d3 instructions=0 compiled=0 fallback=0 "
                      "unknown=0 unsupported=0 dispcnt=0000", lines)
        self.assertTrue(any(re.fullmatch(
            r"Performance: [0-9.]+ fps, [0-9.]+ CPU seconds, [0-9.]+% of one CPU; "
            r"audio underruns=0 max_queue=0\.0 ms", line) for line in lines), run.err)
        # The statistics file's format: exact number forms.
        with open(default_stats) as f:
            text = f.read()
        self.assertRegex(text, r'"state_hash":"[0-9a-f]{8}"')
        self.assertRegex(text, r'"elapsed_seconds":\d+\.\d{6},"cpu_seconds":\d+\.\d{6},')
        self.assertRegex(text, r'"audio_max_queue_ms":0\.000,"audio_backpressure_seconds":'
                               r'0\.000000,"stopped":false\}\n$')
        self.assertTrue(os.path.exists(os.path.join(self.user, "unknown-targets.log")))

    def test_without_a_console_stderr_goes_to_the_log_file(self):
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                            self.quit_script(), no_stderr=True)
        self.assertOk(run)
        with open(os.path.join(self.user, "last-run.log")) as f:
            log = f.read()
        self.assertTrue(log.startswith(f"Save: {os.path.join(self.user, 'nurv.sav')}\n"), log)
        self.assertIn("\nframes=0 pc=08000000 ", log)
        self.assertIn("\nPerformance: ", log)
        # With a console nothing goes there.
        os.remove(os.path.join(self.user, "last-run.log"))
        self.assertOk(self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                                    self.quit_script()))
        self.assertFalse(os.path.exists(os.path.join(self.user, "last-run.log")))

    def test_counters_after_running_frames(self):
        for frames in (1, 5):
            with self.subTest(frames=frames):
                run = self.review(KEYS, "e2e_keys", frames)
                self.assertOk(run)
                self.assertEqual([k for k, _ in run.stats], STATS_KEYS)
                s = dict(run.stats)
                self.assertEqual(s["frames"], frames)
                self.assertIs(s["stopped"], False)
                self.assertEqual(s["unsupported"], 0)
                self.assertEqual(s["instructions"], s["compiled_steps"] + s["fallback_steps"])
                # Frame N ends (N - 1) frames after the first line 160; the run stops
                # at the end of the slice in which it ended.
                first = FIRST_FRAME_CYCLES + (frames - 1) * FRAME_CYCLES
                self.assertGreaterEqual(s["cycles"], first)
                self.assertLess(s["cycles"], first + SLICE_CYCLES + 3)
                # The keys cartridge never halts: every 3 cycles are one instruction.
                self.assertEqual(s["cycles"], 3 * s["instructions"])
                # One stereo sample every 512 cycles.
                self.assertEqual(s["audio_samples"], s["cycles"] // 512)
                self.assertIn(f"frames={frames} ", run.err)
                self.assertIn(f"instructions={s['instructions']} ", run.err)


    def test_a_halted_guest_still_moves_time_on(self):
        run = self.review(HALT, "e2e_halt", 5)
        self.assertOk(run)
        s = self.stats_dict(run)
        self.assertEqual(s["frames"], 5)
        first = FIRST_FRAME_CYCLES + 4 * FRAME_CYCLES
        self.assertGreaterEqual(s["cycles"], first)
        self.assertLess(s["cycles"], first + SLICE_CYCLES + 3)
        # Only the start-up code and the halt call ran as instructions.
        self.assertLess(s["instructions"], 1000)
        self.assertEqual(s["audio_samples"], s["cycles"] // 512)

    def test_a_paced_run_keeps_the_guest_frame_rate(self):
        # A paced run cannot end before its frames' deadlines: frame N is due
        # N x 280896 / 2^24 seconds after the loop began.
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), "--headless", "--mute",
                            "--frames", "30", "--stats", self.path("paced.json"))
        self.assertOk(run)
        paced = dict(self.read_stats(self.path("paced.json")))["elapsed_seconds"]
        self.assertGreaterEqual(paced, 30 * FRAME_CYCLES / 2 ** 24)


class Coverage(E2E):
    def test_coverage_file_written_at_exit(self):
        cover = self.path("coverage.json")
        run = self.review(KEYS, "e2e_keys", 2, "--coverage", cover)
        self.assertOk(run)
        with open(cover) as f:
            doc = json.load(f)
        self.assertEqual(doc["version"], 1)
        self.assertEqual(int(doc["rom_crc32"], 16), crc32_reference(read_file(image("e2e_keys"))))
        for key in ("overflow", "pcs", "branches", "entries", "transfers", "reads"):
            self.assertIn(key, doc)
        self.assertFalse(doc["overflow"])
        # The file names the cartridge's own code: the ARM reset instruction at
        # the cartridge entry, the Thumb code that crt0 calls, the jump into it,
        # and the ROM bytes read (translated code reads only literal words).
        pcs = {tuple(item) for item in doc["pcs"]}
        self.assertIn((0x08000000, 0), pcs)
        self.assertTrue(any(t == 1 and 0x08000000 <= pc < 0x08400000 for pc, t in pcs))
        self.assertTrue(any(target & 1 and 0x08000000 <= target < 0x08400000
                            for _, target in doc["branches"]), "a jump into Thumb code")
        self.assertTrue(doc["reads"])
        # The interpreter fetches every instruction it runs, from the entry on.
        interpreted = self.path("interpreted.json")
        self.assertOk(self.review(KEYS, "e2e_keys", 2, "--coverage", interpreted, "--interpreter"))
        with open(interpreted) as f:
            reads = json.load(f)["reads"]
        self.assertEqual(reads[0][0], 0)
        self.assertGreaterEqual(reads[0][1], 4)
        # Coverage must not change what the guest does.
        plain = self.review(KEYS, "e2e_keys", 2)
        for key in ("state_hash", "cycles", "instructions", "audio_hash"):
            self.assertEqual(dict(run.stats)[key], dict(plain.stats)[key], key)

    def test_incomplete_coverage_output_ends_with_status_one(self):
        cover = self.path("no/such/folder/coverage.json")
        run = self.review(KEYS, "e2e_keys", 1, "--coverage", cover)
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(f"Coverage output incomplete: --coverage {cover}: No such file or "
                      "directory\n", run.err)
        self.assertIsNotNone(run.stats, "the statistics are still written")


class ReviewOutputs(E2E):
    def test_video_sound_hashes_times_and_screenshot(self):
        video = self.path("video.raw")
        sound = self.path("sound.raw")
        hashes = self.path("hashes.txt")
        times = self.path("times.csv")
        shot = self.path("shot.ppm")
        script = self.write("input.txt", counting_script(10))
        run = self.review(KEYS, "e2e_keys", 10, "--video", video, "--audio-dump", sound,
                          "--frame-hashes", hashes, "--frame-times", times, "--screenshot", shot,
                          "--input-script", script)
        self.assertOk(run)
        s = self.stats_dict(run)

        # Video: the even frames 2 to 10, whole pictures back to back; each
        # picture shows its own frame number.
        with open(video, "rb") as f:
            raw = f.read()
        self.assertEqual(len(raw), 5 * FRAME_BYTES)
        blocks = {2 * (i + 1): raw[i * FRAME_BYTES:(i + 1) * FRAME_BYTES] for i in range(5)}
        for frame, block in blocks.items():
            self.assertEqual(shown_number(band_colours(bgra_to_rgb(block))), frame)

        # Frame hashes: one line per frame, "%u %08x", the hash of that frame's picture.
        with open(hashes, "rb") as f:
            text = f.read().decode()
        lines = text.splitlines()
        self.assertTrue(text.endswith("\n"))
        self.assertEqual([int(l.split()[0]) for l in lines], list(range(1, 11)))
        for line in lines:
            self.assertRegex(line, r"^\d+ [0-9a-f]{8}$")
        recorded = {int(a): int(b, 16) for a, b in (l.split() for l in lines)}
        for frame, block in blocks.items():
            self.assertEqual(recorded[frame], fnv1a_pixels(block), f"frame {frame}")
        self.assertEqual(len(set(recorded.values())), 10, "every picture differs")

        # Screenshot: the picture of the last frame as binary PPM.
        with open(shot, "rb") as f:
            ppm = f.read()
        self.assertEqual(len(ppm), len(PPM_HEADER) + 240 * 160 * 3)
        self.assertTrue(ppm.startswith(PPM_HEADER))
        self.assertEqual(ppm[len(PPM_HEADER):], bgra_to_rgb(blocks[10]))

        # Sound: every generated stereo sample, 16-bit little-endian, and the running
        # hash of exactly those values.
        with open(sound, "rb") as f:
            pcm = f.read()
        self.assertEqual(len(pcm), 4 * s["audio_samples"])
        self.assertGreater(s["audio_samples"], 0)
        self.assertEqual(int(s["audio_hash"], 16), fnv1a64_samples(pcm))
        self.assertTrue(any(pcm), "the tone is audible in the dump")

        # Frame times: the header, then one row per frame whose parts add up.
        with open(times) as f:
            rows = f.read().splitlines()
        self.assertEqual(rows[0], "frame,interval_ms,work_ms,host_guest_ms,present_ms,capture_ms,"
                                  "audio_ms,pace_ms,audio_underruns,audio_underruns_delta,"
                                  "audio_backpressure_ms")
        self.assertEqual(len(rows), 11)
        for n, row in enumerate(rows[1:], start=1):
            fields = row.split(",")
            self.assertEqual(len(fields), 11, row)
            self.assertEqual(int(fields[0]), n)
            for v in fields[1:8] + fields[10:]:
                self.assertRegex(v, r"^\d+\.\d{6}$")
            interval, work, guest, present, capture, audio, pace = map(float, fields[1:8])
            self.assertAlmostEqual(interval, work + pace, delta=3e-6)
            self.assertAlmostEqual(work, guest + present + capture + audio, delta=5e-6)
            self.assertEqual(fields[8:10], ["0", "0"])

    def test_video_range(self):
        video = self.path("video.raw")
        hashes = self.path("hashes.txt")
        script = self.write("input.txt", counting_script(10))
        run = self.review(KEYS, "e2e_keys", 10, "--video", video, "--video-start", "4",
                          "--video-end", "8", "--frame-hashes", hashes, "--input-script", script)
        self.assertOk(run)
        with open(video, "rb") as f:
            raw = f.read()
        self.assertEqual(len(raw), 2 * FRAME_BYTES)
        self.assertEqual(shown_number(band_colours(bgra_to_rgb(raw[:FRAME_BYTES]))), 4)
        self.assertEqual(shown_number(band_colours(bgra_to_rgb(raw[FRAME_BYTES:]))), 6)
        with open(hashes) as f:
            recorded = {int(a): int(b, 16) for a, b in (l.split() for l in f)}
        self.assertEqual(fnv1a_pixels(raw[:FRAME_BYTES]), recorded[4])
        self.assertEqual(fnv1a_pixels(raw[FRAME_BYTES:]), recorded[6])

    def test_failed_stream_writes_are_reported(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        run = self.review(KEYS, "e2e_keys", 2, "--frame-hashes", "/dev/full")
        self.assertEqual(run.status, 1, run.err)
        self.assertEqual(run.err.count("/dev/full: No space left on device"), 1, run.err)
        self.assertIn("Review output incomplete: --frame-hashes\n", run.err)


class Snapshots(E2E):
    def test_a_snapshot_every_300th_frame(self):
        folder = self.path("snaps")
        os.mkdir(folder)
        shot = self.path("shot.ppm")
        run = self.review(KEYS, "e2e_keys", 300, "--snapshots", folder, "--screenshot", shot)
        self.assertOk(run)
        self.assertEqual(os.listdir(folder), ["000300.ppm"])
        with open(os.path.join(folder, "000300.ppm"), "rb") as f:
            snap = f.read()
        with open(shot, "rb") as f:
            self.assertEqual(snap, f.read(), "frame 300 is the last frame")
        self.assertEqual(len(snap), 15 + 240 * 160 * 3)
        self.assertEqual(band_colours(snap[15:]), [RED] * 10)
        # A missing folder is reported and the run goes on to its end, which
        # then says that the review is incomplete.
        run = self.review(KEYS, "e2e_keys", 600, "--snapshots", self.path("absent"))
        self.assertEqual(run.status, 1, run.err)
        self.assertEqual(self.stats_dict(run)["frames"], 600)
        self.assertIn(self.path("absent") + "/000300.ppm: No such file or directory", run.err)
        self.assertIn(self.path("absent") + "/000600.ppm: No such file or directory", run.err)
        self.assertIn("Review output incomplete: --snapshots\n", run.err)
        # A name too long for the path buffer is skipped, not cut to another file.
        long_folder = os.path.join(self.cwd, "s" * 1015)
        run = self.review(KEYS, "e2e_keys", 300, "--snapshots", long_folder)
        self.assertEqual(run.status, 1, run.err)
        self.assertIn("/000300.ppm: File name too long", run.err)
        self.assertIn("Review output incomplete: --snapshots\n", run.err)
        self.assertEqual(os.listdir(self.cwd), [])


class InputScripts(E2E):
    def screenshot_bands(self, *args):
        shot = self.path("shot.ppm")
        run = self.review(KEYS, "e2e_keys", 4, "--screenshot", shot, *args)
        self.assertOk(run)
        with open(shot, "rb") as f:
            return band_colours(f.read()[15:]), dict(run.stats)

    def test_scripted_keys_reach_the_guest(self):
        idle, idle_stats = self.screenshot_bands()
        self.assertEqual(idle, [RED] * 10)
        # a, start and l (bits 0, 3, 9), in hexadecimal with and without a prefix.
        for text in ("0 100 209\n", "0 100 0x201\n1 2 8\n2 100 8\n"):
            with self.subTest(text):
                script = self.write("input.txt", text)
                pressed, stats = self.screenshot_bands("--input-script", script)
                expected = [GREEN if i in (0, 3, 9) else RED for i in range(10)]
                self.assertEqual(pressed, expected)
                self.assertNotEqual(stats["state_hash"], idle_stats["state_hash"])
                self.assertNotEqual(stats["audio_hash"], idle_stats["audio_hash"])

    def video_frames(self, frames, *args):
        video = self.path("video.raw")
        run = self.review(KEYS, "e2e_keys", frames, "--video", video, *args)
        self.assertOk(run)
        with open(video, "rb") as f:
            raw = f.read()
        return {2 * (i + 1): band_colours(bgra_to_rgb(raw[i * FRAME_BYTES:(i + 1) * FRAME_BYTES]))
                for i in range(len(raw) // FRAME_BYTES)}

    def test_events_hold_from_first_frame_to_before_end_frame(self):
        # The picture of frame F shows the keys written at the input pass after
        # frame F - 1 ended, so an event [0, 5) shows in frames 1 to 5.
        script = self.write("input.txt", "0 5 1\n6 7 2\n")
        shown = self.video_frames(10, "--input-script", script)
        for frame, bands in shown.items():
            self.assertEqual(bands[0], GREEN if frame <= 5 else RED, f"frame {frame}")
            self.assertEqual(bands[1], GREEN if frame == 7 else RED, f"frame {frame}")

    def test_auto_start_holds_start_for_ten_frames(self):
        shown = self.video_frames(16, "--auto-start", "3")
        for frame, bands in shown.items():
            # Passes 3 to 12 hold START: pictures 4 to 13.
            self.assertEqual(bands[3], GREEN if 4 <= frame <= 13 else RED, f"frame {frame}")
            self.assertEqual(bands[:3] + bands[4:], [RED] * 9)


class Determinism(E2E):
    FRAMES = 20

    def fingerprint(self, binary, cartridge, *args, env=None):
        # Every run starts from the same (absent) save file.
        if os.path.isdir(self.user):
            for f in os.listdir(self.user):
                if f.startswith("nurv.sav"):
                    os.remove(os.path.join(self.user, f))
        hashes = self.path("hashes.txt")
        script = self.write("input.txt", "3 9 10\n8 15 3\n")
        run = self.run_nurv(binary, "--rom", image(cartridge), "--frames", str(self.FRAMES),
                            "--stats", self.path("stats.json"), "--frame-hashes", hashes,
                            "--input-script", script, *args, env=env)
        self.assertOk(run)
        s = dict(self.read_stats(self.path("stats.json")))
        with open(hashes) as f:
            frame_hashes = f.read()
        keep = ("frames", "pc", "instructions", "state_hash", "cycles", "audio_samples",
                "audio_hash", "stopped")
        return {k: s[k] for k in keep}, frame_hashes

    def test_same_results_whatever_the_host_does(self):
        for binary, cartridge in ((KEYS, "e2e_keys"), (SAVE, "e2e_save")):
            with self.subTest(cartridge):
                base = self.fingerprint(binary, cartridge, *REVIEW)
                self.assertEqual(base[0]["frames"], self.FRAMES)
                self.assertEqual(self.fingerprint(binary, cartridge, *REVIEW), base, "repeat")
                # Paced, with sound, and with a (dummy) display and no --headless.
                variants = {
                    "paced": ["--headless", "--mute"],
                    "sound": ["--headless", "--benchmark"],
                    "windowed": ["--benchmark", "--mute"],
                }
                for name, args in variants.items():
                    env = {"SDL_VIDEODRIVER": "dummy"} if name == "windowed" else None
                    self.assertEqual(self.fingerprint(binary, cartridge, *args, env=env), base,
                                     name)

    def test_interpreter_gives_the_same_guest_results(self):
        base = self.fingerprint(KEYS, "e2e_keys", *REVIEW)
        self.assertEqual(self.fingerprint(KEYS, "e2e_keys", *REVIEW, "--interpreter"), base)


class Interrupts(E2E):
    def test_halt_and_interrupt_return_alike_with_and_without_interpreter(self):
        results = []
        for extra in ([], ["--interpreter"]):
            shot = self.path("shot.ppm")
            run = self.review(IRQ, "e2e_irq", 10, "--screenshot", shot, *extra)
            self.assertOk(run)
            s = self.stats_dict(run)
            with open(shot, "rb") as f:
                pixels = f.read()[15:]
            # The picture of frame 10 shows 9 interrupts: BGR555 red 9 = floor(9 * 255 / 31).
            self.assertEqual(pixels[:3], bytes((74, 0, 0)))
            self.assertEqual(pixels, pixels[:3] * (240 * 160))
            # Halted most of the time: far fewer instructions than cycles / 3.
            self.assertLess(3 * s["instructions"], s["cycles"] // 10)
            results.append({k: s[k] for k in ("frames", "pc", "instructions", "state_hash",
                                               "cycles", "audio_hash", "stopped")})
        self.assertEqual(results[0], results[1])


class Trace(E2E):
    def traced_lines(self, frames):
        os.makedirs(os.path.join(self.cwd, "build"), exist_ok=True)
        log = os.path.join(self.cwd, "build", "trace.log")
        if os.path.exists(log):
            os.remove(log)
        run = self.review(KEYS, "e2e_keys", frames, "--trace")
        self.assertOk(run)
        with open(log) as f:
            lines = f.read().splitlines()
        for line in lines[:50] + lines[-50:]:
            self.assertRegex(line, r"^[0-9a-f]{8}( [0-9a-f]{8}){16}$")
        return len(lines), self.stats_dict(run)["instructions"]

    def test_trace_covers_the_whole_short_run_or_the_last_frame(self):
        # Up to 12 frames every step is traced.
        lines, instructions = self.traced_lines(1)
        self.assertEqual(lines, instructions)
        # With 13 frames only slices that begin at frame 12 or later are traced:
        # exactly the steps after the slice in which frame 12 ended, which is
        # where a 12-frame run stops.
        lines, instructions = self.traced_lines(13)
        twelve = self.review(KEYS, "e2e_keys", 12)
        self.assertEqual(lines, instructions - self.stats_dict(twelve)["instructions"])

    def test_a_folder_made_during_the_run_gets_the_log(self):
        # Without a "build" folder the traced steps drop their lines without a
        # word; each traced step tries again, so once the folder is made the
        # log starts. The interrupt cartridge runs a few steps per frame.
        script = self.write("ui.txt", "5 pause\n5 resume\n")
        proc = subprocess.Popen([IRQ, "--rom", image("e2e_irq"), "--headless", "--mute",
                                 "--trace", "--ui-script", script], cwd=self.cwd,
                                env=dict(os.environ, XDG_DATA_HOME=self.xdg,
                                         SDL_AUDIODRIVER="dummy"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (proc.poll() is None and proc.kill(), proc.wait(),
                                 proc.stderr.close()))
        lines = StderrLines(proc)
        self.assertIsNotNone(lines.wait_for("Host menu resumed at frame 5"), "".join(lines.seen))
        log = os.path.join(self.cwd, "build", "trace.log")
        os.mkdir(os.path.dirname(log))
        deadline = time.monotonic() + 10
        while not (os.path.exists(log) and os.path.getsize(log) > 0):
            self.assertLess(time.monotonic(), deadline, "the log was never opened")
            time.sleep(0.05)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(timeout=20), 0)
        lines.wait_for("\0", timeout=5)  # to the end of the output
        err = "".join(lines.seen)
        self.assertNotIn("trace", err.lower())
        with open(log) as f:
            traced = f.read().splitlines()
        self.assertTrue(traced)
        for line in traced:
            self.assertRegex(line, r"^[0-9a-f]{8}( [0-9a-f]{8}){16}$")


class Unsupported(E2E):
    def test_an_undecodable_instruction_ends_the_run_with_status_one(self):
        hashes = self.path("hashes.txt")
        run = self.review(UNDEF, "e2e_undef", 0, "--frame-hashes", hashes)
        self.assertEqual(run.status, 1, run.err)
        s = self.stats_dict(run)
        self.assertIs(s["stopped"], True)
        self.assertEqual(s["unsupported"], 1)
        # The cartridge waits for three frames first; the frame-end work of the
        # slice that stopped still ran.
        self.assertEqual(s["frames"], 3)
        with open(hashes) as f:
            self.assertEqual([int(l.split()[0]) for l in f], [1, 2, 3])
        self.assertIn("unsupported=1 ", run.err)
        # The instruction is named once, as it happens (before the exit
        # lines): the halfword the cartridge plants, where the run stopped,
        # and a status word in Thumb state (bit 5).
        lines = run.err.splitlines()
        named = [i for i, l in enumerate(lines) if l.startswith("Unsupported ")]
        self.assertEqual(len(named), 1, run.err)
        m = re.fullmatch(r"Unsupported Thumb instruction b100 at ([0-9a-f]{8}), cpsr ([0-9a-f]{8})",
                         lines[named[0]])
        self.assertIsNotNone(m, run.err)
        self.assertEqual(m.group(1), s["pc"])
        self.assertTrue(int(m.group(2), 16) & 0x20)
        self.assertLess(named[0], [i for i, l in enumerate(lines) if l.startswith("timers=")][0])


class IncompleteOutputs(E2E):
    """A review run whose requested output could not be written whole ends
    with status 1, naming the outputs, as an incomplete coverage file does."""

    def test_outputs_on_a_full_disk(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        for option in ("--video", "--audio-dump", "--frame-hashes", "--frame-times",
                       "--screenshot", "--stats", "--unknown-log"):
            with self.subTest(option):
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "4",
                                    option, "/dev/full")
                if option == "--unknown-log" and "unknown=0 " in run.err:
                    self.skipTest("no unknown targets, so nothing was written to the log")
                self.assertEqual(run.status, 1, run.err)
                self.assertIn("No space left on device", run.err)
                self.assertIn(f"Review output incomplete: {option}\n", run.err)
                # The run itself went to its end.
                self.assertIn("frames=4 ", run.err)

    def test_outputs_in_a_missing_folder(self):
        missing = self.path("no/such/folder")
        stats = self.path("stats.json")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "4",
                            "--stats", stats, "--screenshot", missing + "/shot.ppm")
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(f"{missing}/shot.ppm: No such file or directory\n", run.err)
        self.assertIn("Review output incomplete: --screenshot\n", run.err)
        self.assertEqual(dict(self.read_stats(stats))["frames"], 4, "the rest is written")
        # The unknown-target log is opened at start-up, like the review streams.
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "4",
                            "--unknown-log", missing + "/unknown.log")
        self.assertEqual(run.status, 1, run.err)
        self.assertIn(f"Unknown-target log {missing}/unknown.log: No such file or directory\n",
                      run.err)
        self.assertNotIn("frames=", run.err, "the run did not start")

    def test_several_failures_are_named_together_and_a_whole_run_is_fine(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "4",
                            "--video", "/dev/full", "--stats", "/dev/full")
        self.assertEqual(run.status, 1, run.err)
        self.assertIn("Review output incomplete: --video --stats\n", run.err)
        # The same outputs written to files: status 0 and no such line.
        outputs = ["--video", "--audio-dump", "--frame-hashes", "--frame-times", "--screenshot",
                   "--stats", "--unknown-log"]
        args = []
        for option in outputs:
            args += [option, self.path(option.strip("-"))]
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frames", "4", *args)
        self.assertOk(run)
        self.assertNotIn("incomplete", run.err)
        for option in outputs:
            if option == "--unknown-log" and "unknown=0 " in run.err:
                # Translated code left no unknown target: the log is whole and empty.
                self.assertEqual(os.path.getsize(self.path("unknown-log")), 0)
                continue
            self.assertGreater(os.path.getsize(self.path(option.strip("-"))), 0, option)


class BadValues(E2E):
    """Number options are whole numbers in their range; anything else ends
    the program before it starts, naming the option."""

    def test_bad_numbers_are_refused(self):
        whole = "(a whole number from 0 to 2147483647)"
        cases = [
            (["--frames", "-1"], f'Invalid value for --frames: "-1" {whole}'),
            (["--frames", "abc"], f'Invalid value for --frames: "abc" {whole}'),
            (["--frames", ""], f'Invalid value for --frames: "" {whole}'),
            (["--frames", "10abc"], f'Invalid value for --frames: "10abc" {whole}'),
            (["--auto-start", "-5"], f'Invalid value for --auto-start: "-5" {whole}'),
            (["--video-start", "50", "--video-end", "10"],
             "Invalid video range: --video-start 50 is not below --video-end 10"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, *args)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(message + "\n", run.err)
                self.assertFalse(os.path.exists(self.user), "nothing starts after a bad value")

    def test_the_values_the_options_define_still_work(self):
        # --frames 0 is no limit: the menu script ends the run at frame 6.
        script = self.write("ui.txt", "6 quit\n")
        run = self.review(KEYS, "e2e_keys", 0, "--ui-script", script)
        self.assertOk(run)
        self.assertEqual(self.stats_dict(run)["frames"], 6)
        # --video-end -1 is no end; --auto-start 0 is off; blanks and a plus
        # sign around a number are taken.
        video = self.path("video.raw")
        run = self.review(KEYS, "e2e_keys", 4, "--video", video, "--video-start", " +2",
                          "--video-end", "-1", "--auto-start", "0")
        self.assertOk(run)
        self.assertEqual(os.path.getsize(video), 2 * FRAME_BYTES)


class Signals(E2E):
    """SIGINT, SIGTERM and SIGHUP (a closed terminal) all end a run in order:
    the exit lines, the statistics and the final save write."""

    def start(self, save, *args, **popen):
        """Starts a paced run with the save file `save` and its statistics in
        `save`.json; returns once the run has passed frame 5 (a menu-script
        pause and resume there say so on stderr)."""
        script = self.write("ui.txt", "5 pause\n5 resume\n")
        proc = subprocess.Popen([SAVE, "--rom", image("e2e_save"), "--headless", "--mute",
                                 "--save", save, "--stats", save + ".json", "--ui-script", script,
                                 *args],
                                cwd=self.cwd, env=dict(os.environ, XDG_DATA_HOME=self.xdg,
                                                       SDL_AUDIODRIVER="dummy"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                **popen)
        self.addCleanup(self.stop, proc)
        for line in proc.stderr:
            if line == "Host menu resumed at frame 5\n":
                return proc
        self.fail("the run ended before frame 5")

    def stop(self, proc):
        if proc.poll() is None:
            proc.kill()
        proc.wait()
        proc.stderr.close()

    def assertSaveHolds(self, save, frames):
        """The save cartridge's save holds the frame count of its last write."""
        with open(save, "rb") as f:
            data = f.read()
        self.assertEqual(data[:8], b"\x01NURVSAV")
        self.assertEqual(struct.unpack("<I", data[8:12])[0], frames)

    def test_a_reader_of_stderr_that_has_gone_costs_nothing(self):
        # As `nurv-pc ... 2>&1 | tee log` when Ctrl-C ends tee first: every
        # line shutdown writes meets a pipe without a reader. The writes
        # fail; the save and the statistics are written all the same.
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                save = self.path(sig.name + ".sav")
                proc = self.start(save)
                proc.stderr.close()
                proc.send_signal(sig)
                self.assertEqual(proc.wait(timeout=20), 0)
                frames = dict(self.read_stats(save + ".json"))["frames"]
                self.assertGreaterEqual(frames, 5)
                self.assertSaveHolds(save, frames)

    def test_a_final_output_that_blocks_does_not_hold_the_save(self):
        # A --screenshot naming a pipe that nobody reads holds the final
        # screenshot in its open for ever. The save is written before it, and
        # a signal during the rest of shutdown ends the process at once, as
        # the signal itself would. The first signal (or the frame limit) ends
        # the run; the second ends the blocked shutdown.
        cases = [(signal.SIGINT, signal.SIGINT), (signal.SIGTERM, signal.SIGTERM),
                 (signal.SIGHUP, signal.SIGTERM), (None, signal.SIGINT)]
        for first, second in cases:
            name = (first.name if first else "frames") + "-" + second.name
            with self.subTest(name):
                save = self.path(name + ".sav")
                shot = self.path(name + ".ppm")
                os.mkfifo(shot)
                args = ["--screenshot", shot]
                if first is None:
                    args += ["--frames", "8"]  # the run ends on its own at frame 8
                proc = self.start(save, *args)
                lines = StderrLines(proc)
                if first is not None:
                    proc.send_signal(first)
                # The exit lines come after the save write.
                self.assertIsNotNone(lines.wait_for("interrupted="), "".join(lines.seen))
                time.sleep(0.3)
                self.assertIsNone(proc.poll(), "the screenshot's open did not block")
                self.assertTrue(os.path.exists(save), "no save before the final screenshot")
                with open(save, "rb") as f:
                    written = f.read()
                frames = struct.unpack("<I", written[8:12])[0]
                if first is None:
                    self.assertSaveHolds(save, 8)
                else:
                    self.assertGreaterEqual(frames, 5)
                    self.assertSaveHolds(save, frames)
                proc.send_signal(second)
                self.assertEqual(proc.wait(timeout=10), -second, "".join(lines.seen))
                self.assertEqual(read_file(save), written)
                self.assertFalse(os.path.exists(save + ".json"), "it ended at once")

    def test_a_run_held_up_by_an_output_ends_at_a_later_signal(self):
        # A --frame-hashes pipe that nobody reads holds start-up in its open,
        # where the request to end in order is never answered. A signal soon
        # after the first still waits for that orderly end (a closed terminal
        # and a log-out often send two at once); one that comes two seconds
        # after it ends the process.
        pipe = self.path("hashes.fifo")
        os.mkfifo(pipe)
        proc = subprocess.Popen([KEYS, "--rom", image("e2e_keys"), *REVIEW, "--frame-hashes",
                                 pipe], cwd=self.cwd,
                                env=dict(os.environ, XDG_DATA_HOME=self.xdg,
                                         SDL_AUDIODRIVER="dummy"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.stop, proc)
        lines = StderrLines(proc)
        self.assertIsNotNone(lines.wait_for("Renderer: "), "".join(lines.seen))
        time.sleep(0.3)  # on to the open of the pipe
        first = time.monotonic()
        proc.send_signal(signal.SIGTERM)
        time.sleep(0.5)
        proc.send_signal(signal.SIGINT)
        time.sleep(0.3)
        if time.monotonic() - first < 1.5:  # else this machine was too slow to tell
            self.assertIsNone(proc.poll(), "a second signal soon after the first ended the run")
        time.sleep(max(0.0, first + 2.3 - time.monotonic()))
        proc.send_signal(signal.SIGINT)
        self.assertEqual(proc.wait(timeout=10), -signal.SIGINT, "".join(lines.seen))

    def test_a_review_run_cut_short_by_a_signal_says_so(self):
        # A review run that a signal ends before its --frames limit has not
        # shown what it was run for: it says so and ends with status 1; the
        # save, the statistics and the other outputs are still written.
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                save = self.path(sig.name + ".sav")
                shot = self.path(sig.name + ".ppm")
                proc = self.start(save, "--frames", "100000", "--screenshot", shot)
                proc.send_signal(sig)
                err = proc.communicate(timeout=20)[1]
                self.assertEqual(proc.returncode, 1, err)
                frames = dict(self.read_stats(save + ".json"))["frames"]
                self.assertIn(f"Review run cut short by {sig.name} at frame {frames} of 100000 "
                              "(--frames)\n", err)
                self.assertSaveHolds(save, frames)
                self.assertEqual(os.path.getsize(shot), len(PPM_HEADER) + 240 * 160 * 3)
        # A run without a frame limit is a player's: ended by a signal, it is
        # a finished run (test_each_signal_ends_the_run_with_the_final_save_write).

    def test_each_signal_ends_the_run_with_the_final_save_write(self):
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                save = self.path(sig.name + ".sav")
                proc = self.start(save)
                proc.send_signal(sig)
                err = proc.communicate(timeout=20)[1]
                self.assertEqual(proc.returncode, 0, err)
                self.assertIn("\nPerformance: ", err)
                frames = dict(self.read_stats(save + ".json"))["frames"]
                # The cartridge writes the number of the frame it begins into
                # the save; only the final write holds the last one (the
                # periodic ones come at multiples of 60; the run normally
                # ends long before the first).
                self.assertGreaterEqual(frames, 5)
                with open(save, "rb") as f:
                    data = f.read()
                self.assertEqual(data[:8], b"\x01NURVSAV")
                self.assertEqual(struct.unpack("<I", data[8:12])[0], frames)

    def test_a_hang_up_ignored_from_the_start_stays_ignored(self):
        # As under nohup: SIGHUP does not end the run; SIGTERM still does.
        save = self.path("nohup.sav")
        proc = self.start(save, preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
        proc.send_signal(signal.SIGHUP)
        time.sleep(0.3)
        self.assertIsNone(proc.poll(), "SIGHUP ended a run that ignores it")
        proc.send_signal(signal.SIGTERM)
        err = proc.communicate(timeout=20)[1]
        self.assertEqual(proc.returncode, 0, err)
        self.assertTrue(os.path.exists(save))


class SaveFile(E2E):
    def save_image(self, path=None):
        with open(path or os.path.join(self.user, "nurv.sav"), "rb") as f:
            return f.read()

    def expected_image(self, runs, frames):
        block0 = bytes([runs]) + b"NURVSAV"
        block1 = struct.pack("<I", frames) + bytes(4)
        return block0 + block1 + b"\xff" * (8192 - 16)

    def test_periodic_and_final_flush_and_reload(self):
        shot = self.path("shot.ppm")
        # Flushes at frames 60 and 120; the guest writes no more before the end.
        run = self.review(SAVE, "e2e_save", 120)
        self.assertOk(run)
        self.assertEqual(self.stats_dict(run)["save_writes"], 2)
        self.assertEqual(self.save_image(), self.expected_image(1, 120))
        self.assertEqual(self.temporaries(self.user), [])
        # The next run loads it: the run count goes on. 60 and 120, then the
        # final flush of what frames 121 to 130 wrote.
        run = self.review(SAVE, "e2e_save", 130, "--screenshot", shot)
        self.assertOk(run)
        self.assertEqual(self.stats_dict(run)["save_writes"], 3)
        self.assertEqual(self.save_image(), self.expected_image(2, 130))
        with open(shot, "rb") as f:
            # The picture shows the run count 2 as BGR555 red 2: floor(2 * 255 / 31).
            self.assertEqual(f.read()[15:18], bytes((16, 0, 0)))

    def test_the_periodic_flush_lands_at_frame_60(self):
        # A paced run lasts about 1.5 s; the save file first appears at the flush
        # of frame 60 and is replaced only at exit.
        save = self.path("paced.sav")
        environment = dict(os.environ, XDG_DATA_HOME=self.xdg)
        proc = subprocess.Popen([SAVE, "--rom", image("e2e_save"), "--headless", "--mute",
                                 "--frames", "90", "--save", save], cwd=self.cwd,
                                env=environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        first = None
        while proc.poll() is None:
            if first is None and os.path.exists(save):
                first = self.save_image(save)
            time.sleep(0.01)
        err = proc.stderr.read()
        proc.stderr.close()
        self.assertEqual(proc.returncode, 0, err)
        self.assertIsNotNone(first, "the save appeared only at exit")
        self.assertEqual(first, self.expected_image(1, 60))
        self.assertEqual(self.save_image(save), self.expected_image(1, 90))

    def test_final_flush_only_before_frame_60(self):
        save = self.path("my.sav")
        run = self.review(SAVE, "e2e_save", 59, "--save", save)
        self.assertOk(run)
        self.assertEqual(self.stats_dict(run)["save_writes"], 1)
        self.assertEqual(self.save_image(save), self.expected_image(1, 59))
        self.assertFalse(os.path.exists(os.path.join(self.user, "nurv.sav")))

    def temporaries(self, folder):
        return [f for f in os.listdir(folder) if ".tmp" in f]

    def test_a_save_that_cannot_be_written_ends_with_status_one(self):
        # Flushes at frames 60, 120 and 180 and at exit all fail the same way:
        # the failure is reported once, naming the file.
        save = self.path("no/such/folder/nurv.sav")
        run = self.review(SAVE, "e2e_save", 181, "--save", save)
        self.assertEqual(run.status, 1, run.err)
        self.assertEqual(run.err.count("Save write"), 1, run.err)
        self.assertIn(f"Save write: {save}: No such file or directory\n", run.err)
        self.assertEqual(self.stats_dict(run)["save_writes"], 0)

    def test_a_longer_file_is_refused_never_cut(self):
        # The program writes only whole 8192-byte images. A longer file named
        # with --save (a ROM by mistake, one byte too many) is refused
        # untouched.
        cases = {
            "rom.gba": read_file(image("e2e_keys")),
            "long.sav": bytes(range(256)) * 32 + b"\x01",
        }
        for name, data in cases.items():
            with self.subTest(name):
                save = self.path(name)
                with open(save, "wb") as f:
                    f.write(data)
                run = self.review(SAVE, "e2e_save", 2, "--save", save)
                self.assertEqual(run.status, 1, run.err)
                self.assertIn(f"Save file {save} holds {len(data)} bytes, not the 8192 of a save; "
                              "not using it (name another file with --save)\n", run.err)
                self.assertEqual(read_file(save), data)
                self.assertEqual([f for f in os.listdir(self.dir) if f.startswith(name + ".")], [])

    def test_a_shorter_file_is_loaded_and_kept_and_an_empty_one_is_a_new_save(self):
        # The save rules: a shorter file fills the start of the image, the
        # rest erased. Other tools write 512 bytes; here the first 512 bytes
        # of an image of the save cartridge's fourth run, so the cartridge
        # finds it and counts its fifth. The first write keeps the original
        # bytes beside the save.
        for name, given in (("short.sav", True), (None, False)):
            with self.subTest(given=given):
                data = self.expected_image(4, 10)[:512]
                if given:
                    save = self.path(name)
                    args = ["--save", save]
                else:
                    os.makedirs(self.user, exist_ok=True)
                    save = os.path.join(self.user, "nurv.sav")
                    args = []
                with open(save, "wb") as f:
                    f.write(data)
                run = self.review(SAVE, "e2e_save", 2, *args)
                self.assertOk(run)
                self.assertEqual(self.save_image(save), self.expected_image(5, 2))
                folder, base = os.path.split(save)
                kept = [f for f in os.listdir(folder) if f.startswith(base + ".")]
                self.assertEqual(len(kept), 1, os.listdir(folder))
                self.assertRegex(kept[0], r"\.short-\d+(-\d+)?\.bak$")
                backup = os.path.join(folder, kept[0])
                self.assertIn(f"Save file {save} held 512 bytes, fewer than the 8192 of a save; "
                              f"kept it as {backup}\n", run.err)
                self.assertEqual(read_file(backup), data)
        save = self.path("empty.sav")
        open(save, "wb").close()
        run = self.review(SAVE, "e2e_save", 2, "--save", save)
        self.assertOk(run)
        self.assertNotIn("Save file", run.err)
        self.assertEqual([f for f in os.listdir(self.dir) if f.startswith("empty.sav.")], [])
        self.assertEqual(self.save_image(save), self.expected_image(1, 2))

    def test_a_linked_save_keeps_its_link(self):
        elsewhere = self.path("synced")
        os.mkdir(elsewhere)
        target = os.path.join(elsewhere, "nurv.sav")
        os.makedirs(self.user)
        link = os.path.join(self.user, "nurv.sav")
        os.symlink(target, link)
        for runs in (1, 2):
            run = self.review(SAVE, "e2e_save", 61)
            self.assertOk(run)
            self.assertEqual(self.stats_dict(run)["save_writes"], 2)
            self.assertTrue(os.path.islink(link))
            self.assertEqual(os.readlink(link), target)
            self.assertEqual(self.save_image(target), self.expected_image(runs, 61))
        self.assertEqual(os.listdir(elsewhere), ["nurv.sav"])
        self.assertEqual(self.temporaries(self.user), [])

    def test_copies_running_at_once_never_tear_the_save(self):
        # Four copies on one save, each flushing at frames 60, 120 and at exit,
        # while the save is read all along: it is always a whole image.
        save = self.path("shared.sav")
        environment = dict(os.environ, XDG_DATA_HOME=self.xdg, SDL_AUDIODRIVER="dummy")
        for _ in range(3):
            procs = [subprocess.Popen([SAVE, "--rom", image("e2e_save"), *REVIEW, "--frames",
                                       "130", "--save", save], cwd=self.cwd, env=environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                     for _ in range(4)]
            while any(p.poll() is None for p in procs):
                if os.path.exists(save):
                    data = self.save_image(save)
                    self.assertEqual(len(data), 8192)
                    self.assertEqual(data[1:8], b"NURVSAV")
            for p in procs:
                self.assertEqual(p.wait(timeout=60), 0)
        self.assertEqual(self.temporaries(self.dir), [])
        data = self.save_image(save)
        self.assertEqual(len(data), 8192)
        self.assertGreaterEqual(data[0], 3, "each round of copies counts at least one run")

    def test_a_folder_or_a_pipe_as_save_is_never_opened_nor_replaced(self):
        folder = self.path("folder.sav")
        os.mkdir(folder)
        pipe = self.path("pipe.sav")
        os.mkfifo(pipe)
        for path, message in ((folder, "Is a directory"), (pipe, "Not a regular file")):
            with self.subTest(path):
                run = self.review(SAVE, "e2e_save", 2, "--save", path, timeout=30)
                # The guest wrote its save, which this run could not keep.
                self.assertEqual(run.status, 1, run.err)
                self.assertIn(f"Save path {path} is not a regular file ({message}); this run "
                              "will not write the save\n", run.err)
                self.assertEqual(self.stats_dict(run)["save_writes"], 0)
        self.assertTrue(os.path.isdir(folder))
        self.assertTrue(stat.S_ISFIFO(os.stat(pipe).st_mode))

    def test_reset_save_refuses_what_is_not_a_save_as_any_run_does(self):
        # --reset-save moves only a save file aside: a folder, a pipe or a
        # device named with --save is refused exactly as without it (same
        # message, same status), and never renamed.
        folder = self.path("folder.sav")
        os.mkdir(folder)
        pipe = self.path("pipe.sav")
        os.mkfifo(pipe)
        cases = [(folder, "Is a directory"), (pipe, "Not a regular file")]
        if os.geteuid() == 0:
            # A device of our own (the null device's numbers): a run as the
            # administrator must never rename one.
            device = self.path("device.sav")
            os.mknod(device, 0o600 | stat.S_IFCHR, os.makedev(1, 3))
            cases.append((device, "Not a regular file"))
        for path, message in cases:
            with self.subTest(path):
                plain = self.review(SAVE, "e2e_save", 2, "--save", path, timeout=30)
                reset = self.review(SAVE, "e2e_save", 2, "--save", path, "--reset-save",
                                    timeout=30)
                refusal = (f"Save path {path} is not a regular file ({message}); this run "
                           "will not write the save\n")
                for run in (plain, reset):
                    self.assertEqual(run.status, 1, run.err)
                    self.assertIn(refusal, run.err)
                    self.assertNotIn("Save backup", run.err)
                self.assertEqual(self.stats_dict(reset)["save_writes"], 0)
        self.assertEqual([f for f in os.listdir(self.dir) if ".reset-" in f], [])
        self.assertTrue(os.path.isdir(folder))
        self.assertTrue(stat.S_ISFIFO(os.stat(pipe).st_mode))
        if os.geteuid() == 0:
            self.assertTrue(stat.S_ISCHR(os.stat(self.path("device.sav")).st_mode))

    def test_a_file_put_at_the_save_path_during_a_run_is_kept(self):
        # A paced run of 200 frames flushes at frames 60, 120, 180 and at
        # exit. Once the first flush is there, another file is moved to the
        # save path; the next flush keeps it aside, says so, and writes.
        save = self.path("paced.sav")
        foreign = bytes(range(250)) * 20
        proc = subprocess.Popen([SAVE, "--rom", image("e2e_save"), "--headless", "--mute",
                                 "--frames", "200", "--save", save], cwd=self.cwd,
                                env=dict(os.environ, XDG_DATA_HOME=self.xdg,
                                         SDL_AUDIODRIVER="dummy"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: proc.poll() is None and proc.kill())
        while not os.path.exists(save) and proc.poll() is None:
            time.sleep(0.005)
        self.assertTrue(os.path.exists(save), "the run ended before its first flush")
        with open(self.path("copy"), "wb") as f:
            f.write(foreign)
        os.rename(self.path("copy"), save)
        err = proc.communicate(timeout=60)[1]
        self.assertEqual(proc.returncode, 0, err)
        kept = [f for f in os.listdir(self.dir) if f.startswith("paced.sav.")]
        self.assertEqual(len(kept), 1, os.listdir(self.dir))
        self.assertRegex(kept[0], r"^paced\.sav\.changed-\d+(-\d+)?\.bak$")
        self.assertIn(f"Save file {save} was changed during this run by another program (or "
                      f"another copy of this one); kept it as {self.path(kept[0])}\n", err)
        self.assertEqual(read_file(self.path(kept[0])), foreign)
        self.assertEqual(self.save_image(save), self.expected_image(1, 200))

    def test_two_copies_on_one_save_keep_each_others_progress(self):
        # Two paced copies on one save, ending at frames 130 and 190: each
        # finds the other's save in place before its writes and keeps it, so
        # the last image of each (its frame count in block 1) survives.
        save = self.path("shared.sav")
        with open(save, "wb") as f:
            f.write(self.expected_image(1, 5))
        environment = dict(os.environ, XDG_DATA_HOME=self.xdg, SDL_AUDIODRIVER="dummy")
        procs = {frames: subprocess.Popen([SAVE, "--rom", image("e2e_save"), "--headless",
                                           "--mute", "--frames", str(frames), "--save", save],
                                          cwd=self.cwd, env=environment,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                          text=True)
                 for frames in (130, 190)}
        for frames, proc in procs.items():
            err = proc.communicate(timeout=60)[1]
            self.assertEqual(proc.returncode, 0, err)
        images = {}
        for name in os.listdir(self.dir):
            if name == "shared.sav" or name.startswith("shared.sav."):
                data = read_file(self.path(name))
                self.assertEqual(len(data), 8192, name)
                self.assertEqual(data[1:8], b"NURVSAV", name)
                images.setdefault(struct.unpack("<I", data[8:12])[0], []).append(data[0])
        self.assertEqual(self.temporaries(self.dir), [])
        # Each copy started on the run-1 save (run 2), unless it started only
        # after the other had finished and so went on from that one's save.
        for frames, other in ((130, 190), (190, 130)):
            later = images.get(other, [])
            if 3 in later:
                continue  # the other copy loaded this one's last save
            self.assertIn(frames, images, f"the copy of {frames} frames lost its save")
            self.assertIn(2, images[frames])

    def test_stale_temporary_files_are_removed_at_start(self):
        # A copy killed during a flush leaves "<save>.tmp-XXXXXX" behind; the
        # next start removes exactly those, and nothing else.
        save = self.path("my.sav")
        leftovers = ["my.sav.tmp-Ab12Cd", "my.sav.tmp-zzzzzz"]
        others = ["my.sav.tmp-short", "my.sav.tmp-Ab12Cd.keep", "other.sav.tmp-Ab12Cd"]
        for name in leftovers + others:
            with open(self.path(name), "wb") as f:
                f.write(b"\xff" * 100)
        os.symlink("my.sav.tmp-zzzzzz", self.path("my.sav.tmp-L1nk00"))
        others.append("my.sav.tmp-L1nk00")
        run = self.review(SAVE, "e2e_save", 2, "--save", save)
        self.assertOk(run)
        self.assertIn(f"Save: removed 2 temporary files left beside {save} by an interrupted "
                      "save\n", run.err)
        for name in leftovers:
            self.assertFalse(os.path.exists(self.path(name)), name)
        for name in others:
            self.assertTrue(os.path.lexists(self.path(name)), name)
        self.assertEqual(self.save_image(save), self.expected_image(1, 2))

    def test_a_read_only_save_is_left_as_it_is(self):
        # The player made the save read-only: every flush leaves it, stderr
        # says so once, the run plays on; the unsaved progress makes the
        # status 1.
        save = self.path("kept.sav")
        data = self.expected_image(4, 10)
        with open(save, "wb") as f:
            f.write(data)
        os.chmod(save, 0o444)
        run = self.review(SAVE, "e2e_save", 130, "--save", save)
        self.assertEqual(run.status, 1, run.err)
        self.assertEqual(run.err.count("read-only"), 1, run.err)
        self.assertIn(f"Save write: {save}: the file is read-only; this run leaves it as it is "
                      "and saves nothing until it is writable again\n", run.err)
        self.assertEqual(self.stats_dict(run)["frames"], 130)
        self.assertEqual(self.stats_dict(run)["save_writes"], 0)
        self.assertEqual(read_file(save), data)
        self.assertEqual(os.stat(save).st_mode & 0o777, 0o444)
        self.assertEqual([f for f in os.listdir(self.dir) if f.startswith("kept.sav.")], [])


class LegacyImport(E2E):
    def legacy(self, runs):
        data = bytes([runs]) + b"NURVSAV" + bytes(range(256)) * 31 + b"\x5a" * (8192 - 8 - 7936)
        self.assertEqual(len(data), 8192)
        with open(os.path.join(self.cwd, "nurv.sav"), "wb") as f:
            f.write(data)
        return data

    def user_save(self):
        with open(os.path.join(self.user, "nurv.sav"), "rb") as f:
            return f.read()

    def test_import_copies_once_and_keeps_the_original(self):
        data = self.legacy(5)
        quit_script = self.quit_script()
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                            quit_script)
        self.assertOk(run)
        self.assertIn("Imported legacy save; original retained\n", run.err)
        self.assertEqual(self.user_save(), data)
        self.assertEqual(os.stat(os.path.join(self.user, "nurv.sav")).st_mode & 0o777, 0o600)
        # The cartridge then runs on the imported save.
        run = self.review(SAVE, "e2e_save", 2)
        self.assertOk(run)
        self.assertNotIn("Imported", run.err)
        self.assertEqual(self.user_save()[:8], bytes([6]) + b"NURVSAV")
        with open(os.path.join(self.cwd, "nurv.sav"), "rb") as f:
            self.assertEqual(f.read(), data, "the original is never changed")

    def test_no_import_with_save_option_or_reset(self):
        self.legacy(5)
        quit_script = self.quit_script()
        for args in (["--save", self.path("other.sav")], ["--reset-save"]):
            with self.subTest(args):
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, *args,
                                    "--ui-script", quit_script)
                self.assertOk(run)
                self.assertNotIn("Imported", run.err)
                self.assertFalse(os.path.exists(os.path.join(self.user, "nurv.sav")))

    def test_a_pipe_in_the_working_directory_is_not_an_old_save(self):
        os.mkfifo(os.path.join(self.cwd, "nurv.sav"))
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                            self.quit_script(), timeout=30)
        self.assertOk(run)
        self.assertNotIn("Imported", run.err)
        self.assertFalse(os.path.exists(os.path.join(self.user, "nurv.sav")))

    def test_reset_save_moves_the_save_aside(self):
        run = self.review(SAVE, "e2e_save", 2)
        self.assertOk(run)
        old = self.user_save()
        self.assertEqual(old[0], 1)
        run = self.review(SAVE, "e2e_save", 2, "--reset-save")
        self.assertOk(run)
        backups = [f for f in os.listdir(self.user) if f.startswith("nurv.sav.reset-")]
        self.assertEqual(len(backups), 1, os.listdir(self.user))
        self.assertRegex(backups[0], r"^nurv\.sav\.reset-\d+-\d+\.bak$")
        with open(os.path.join(self.user, backups[0]), "rb") as f:
            self.assertEqual(f.read(), old)
        self.assertEqual(self.user_save()[0], 1, "the machine started from a blank save")

    def test_reset_save_failure_reports_the_real_error(self):
        blocker = self.write("file", "not a folder")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--reset-save",
                            "--save", os.path.join(blocker, "nurv.sav"))
        self.assertEqual(run.status, 1, run.err)
        self.assertIn("Save backup: Not a directory\n", run.err)


class BindingsFile(E2E):
    DEFAULT = """# SDL scancode names and standard controller button names. Restart to reload.
# a/b are south/east on both controller families; guide opens the PC menu.
deadzone=12000
key.a=X
pad.a=a
key.b=Z
pad.b=b
key.select=Backspace
pad.select=back
key.start=Return
pad.start=start
key.right=Right
pad.right=dpright
key.left=Left
pad.left=dpleft
key.up=Up
pad.up=dpup
key.down=Down
pad.down=dpdown
key.r=S
pad.r=rightshoulder
key.l=A
pad.l=leftshoulder
"""

    def start(self, *args):
        return self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                             self.quit_script(), *args)

    def test_defaults_written_when_absent_and_kept_when_present(self):
        run = self.start()
        self.assertOk(run)
        path = os.path.join(self.user, "bindings.ini")
        with open(path) as f:
            self.assertEqual(f.read(), self.DEFAULT)
        self.assertEqual([f for f in os.listdir(self.user) if ".tmp" in f], [])
        custom = "# mine\n\ndeadzone= 5\nkey.a=Space\npad.l=x\n"
        with open(path, "w") as f:
            f.write(custom)
        self.assertOk(self.start())
        with open(path) as f:
            self.assertEqual(f.read(), custom, "an accepted file is never rewritten")

    def test_a_bad_line_rejects_the_file(self):
        # The rejected line is named with the reason.
        cases = {
            "unknown action": ("# a\n# b\nkey.jump=X\n", 3, 'unknown action "jump" (a, b, select, '
                               "start, right, left, up, down, r or l)"),
            "unknown key name": ("key.a=NoSuchKey\n", 1, 'no key named "NoSuchKey"'),
            "dead zone too large": ("deadzone=30001\n", 1,
                                    'deadzone "30001" is outside 0 to 30000'),
            "blank inside a number": ("deadzone=1 0\n", 1, 'deadzone "1 0" is not a whole number'),
            "no =": ("\n\nkey.a\n", 3, "no '=' between a name and a value"),
        }
        for name, (text, line, why) in cases.items():
            with self.subTest(name):
                path = self.write("bindings.ini", text)
                run = self.start("--bindings", path)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(f"Bindings line {line}: {why}\n"
                              f"Invalid binding at line {line}; file rejected\n", run.err)
                self.assertIn(f"Bindings file rejected: {path}\n", run.err)
                with open(path) as f:
                    self.assertEqual(f.read(), text)

    def test_blanks_around_the_equals_sign_and_indented_comments_are_accepted(self):
        # Written as people write such files, the file is taken.
        path = self.write("bindings.ini", "  # my keys\n\tkey.a = Space\ndeadzone =  5  \n"
                          "pad.b\t=\tx\n")
        run = self.start("--bindings", path)
        self.assertOk(run)
        self.assertNotIn("Invalid binding", run.err)

    def test_an_unreadable_file_is_an_error_not_replaced(self):
        folder = self.path("folder.ini")
        os.mkdir(folder)
        run = self.start("--bindings", folder)
        self.assertEqual(run.status, 2, run.err)
        self.assertIn(f"Bindings file rejected: {folder}\n", run.err)
        if os.geteuid() != 0:
            path = self.write("locked.ini", "deadzone=1\n")
            os.chmod(path, 0)
            run = self.start("--bindings", path)
            self.assertEqual(run.status, 2, run.err)
            os.chmod(path, 0o600)
            with open(path) as f:
                self.assertEqual(f.read(), "deadzone=1\n")

    def test_a_byte_order_mark_and_long_comments_are_accepted(self):
        # As some editors save it: a UTF-8 mark first, a comment of 300 bytes
        # whose tail would be a binding if the line were cut.
        path = self.path("bindings.ini")
        with open(path, "wb") as f:
            f.write(b"\xef\xbb\xbf# " + b"x" * 290 + b"key.a=Nope\ndeadzone=5\n")
        self.assertOk(self.start("--bindings", path))

    def test_a_nul_byte_rejects_the_file(self):
        path = self.path("bindings.ini")
        with open(path, "wb") as f:
            f.write(b"deadzone=5\nkey.a=X\0key.b=Nope\n")
        run = self.start("--bindings", path)
        self.assertEqual(run.status, 2, run.err)
        self.assertIn("Bindings line 2 holds a NUL byte\nInvalid binding at line 2; file "
                      "rejected\n", run.err)

    def test_a_folder_or_a_pipe_is_rejected_without_waiting(self):
        folder = self.path("folder.ini")
        os.mkdir(folder)
        pipe = self.path("pipe.ini")
        os.mkfifo(pipe)
        for path, message in ((folder, "Is a directory"), (pipe, "Not a regular file")):
            with self.subTest(path):
                run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script",
                                    self.quit_script(), "--bindings", path, timeout=30)
                self.assertEqual(run.status, 2, run.err)
                self.assertIn(f"{path}: {message}\nBindings file rejected: {path}\n", run.err)
        self.assertTrue(stat.S_ISFIFO(os.stat(pipe).st_mode))

    def test_a_bindings_file_that_cannot_be_created(self):
        # A folder that cannot take the file (or a full disk) costs the file,
        # not the game: the run plays with the defaults and says so.
        path = self.path("no/such/folder/bindings.ini")
        run = self.start("--bindings", path)
        self.assertOk(run)
        self.assertIn(f"Bindings: cannot write the defaults to {path}: No such file or "
                      "directory; playing with the default bindings\n", run.err)
        self.assertIn("\nPerformance: ", run.err)



def save_colour(runs):
    """The save cartridge's picture colour: BGR555 red = runs, widened to 8 bits
    as floor(c * 255 / 31)."""
    return ((runs & 31) * 255 // 31, 0, 0)


def keys_picture(mask):
    """The keys cartridge's picture for a pressed mask: band i green when bit i."""
    rows = b""
    for band in range(10):
        colour = bytes(GREEN if mask >> band & 1 else RED)
        rows += colour * (240 * 16)
    return rows


class HostMenu(E2E):
    """Scripted host-menu runs, checked through the files they leave."""

    def run_script(self, text, *args):
        script = self.write("ui.txt", text)
        stats = self.path("stats.json")
        run = self.run_nurv(SAVE, "--rom", image("e2e_save"), *REVIEW, "--ui-script", script,
                            "--stats", stats, *args)
        run.stats = self.read_stats(stats) if os.path.exists(stats) else None
        return run

    def screenshots(self, run):
        paths = re.findall(r"^Screenshot: (.*)$", run.err, re.M)
        for p in paths:
            self.assertEqual(os.path.dirname(p), self.user)
            self.assertRegex(os.path.basename(p), r"^shot-\d+-\d+\.bmp$")
        self.assertEqual(sorted(paths), sorted(
            os.path.join(self.user, f) for f in os.listdir(self.user) if f.endswith(".bmp")))
        return paths

    def assertBmp(self, path, expected):
        width, height, rgb = overlay_model.read_bmp(path)
        self.assertEqual((width, height), (240, 160))
        self.assertIsNone(overlay_model.first_difference(rgb, expected), path)

    def save_image(self, path=None):
        with open(path or os.path.join(self.user, "nurv.sav"), "rb") as f:
            return f.read()

    def expected_image(self, runs, frames):
        return bytes([runs]) + b"NURVSAV" + struct.pack("<I", frames) + bytes(4) + \
            b"\xff" * (8192 - 16)

    def test_screenshots_and_a_confirmed_save_reset(self):
        self.assertOk(self.review(SAVE, "e2e_save", 3))
        self.assertEqual(self.save_image(), self.expected_image(1, 3))
        # The menu opens at frame 3; the entries after it are taken one per
        # pass while the frame counter stands still. After the reset the
        # frame counter starts again, so "5 quit" ends the run at frame 5.
        run = self.run_script("3 pause\n3 down\n3 down\n3 down\n3 down\n3 accept\n"
                              "3 down\n3 accept\n3 screenshot\n3 accept\n5 quit\n")
        self.assertOk(run)
        lines = run.err.splitlines()
        paused = lines.index("Host menu paused at frame 3")
        resumed = lines.index("Host menu resumed at frame 0")
        shots = self.screenshots(run)
        self.assertEqual(len(shots), 2)
        self.assertTrue(paused < lines.index("Screenshot: " + shots[0]) < resumed)
        picture = overlay_model.uniform(save_colour(2))
        # The SCREENSHOT item: the menu with that item highlighted.
        self.assertBmp(shots[0], overlay_model.compose(picture, menu_open=True, selection=4,
                                                       muted=True))
        # The confirmation page, with the notice of the first screenshot.
        self.assertBmp(shots[1], overlay_model.compose(picture, menu_open=True,
                                                       reset_confirm=True, selection=5,
                                                       muted=True, notice="SCREENSHOT SAVED"))
        backups = [f for f in os.listdir(self.user) if f.startswith("nurv.sav.reset-")]
        self.assertEqual(len(backups), 1)
        self.assertRegex(backups[0], r"^nurv\.sav\.reset-\d+-\d+\.bak$")
        # The backup holds the image flushed at the reset; the game then
        # started from a blank save: its first run again.
        self.assertEqual(self.save_image(os.path.join(self.user, backups[0])),
                         self.expected_image(2, 3))
        self.assertEqual(self.save_image(), self.expected_image(1, 5))
        self.assertEqual(self.stats_dict(run)["frames"], 5)

    def test_a_failing_save_is_shown_on_screen(self):
        # The flush of frame 60 fails; the screenshot of frame 61 shows the
        # picture with the notice that says so.
        ro = self.path("ro.sav")
        with open(ro, "wb") as f:
            f.write(self.expected_image(4, 10))
        os.chmod(ro, 0o444)
        cases = [
            (["--save", ro], save_colour(5), "SAVE FILE READ-ONLY - NOT SAVED"),
            (["--save", self.path("no/such/folder/nurv.sav")], save_colour(1),
             "SAVE FAILED - PROGRESS NOT SAVED"),
        ]
        for args, colour, notice in cases:
            with self.subTest(notice):
                for f in os.listdir(self.user) if os.path.isdir(self.user) else []:
                    if f.endswith(".bmp"):
                        os.remove(os.path.join(self.user, f))
                run = self.run_script("61 screenshot\n62 quit\n", *args)
                self.assertEqual(run.status, 1, run.err)
                shots = self.screenshots(run)
                self.assertEqual(len(shots), 1)
                self.assertBmp(shots[0], overlay_model.compose(
                    overlay_model.uniform(colour), muted=True, notice=notice))

    def test_reset_is_refused_while_recording(self):
        self.assertOk(self.review(SAVE, "e2e_save", 3))
        hashes = self.path("hashes.txt")
        run = self.run_script("3 pause\n3 up\n3 up\n3 accept\n3 accept\n3 screenshot\n"
                              "3 resume\n6 quit\n", "--frame-hashes", hashes)
        self.assertOk(run)
        self.assertIn("Host menu resumed at frame 3\n", run.err)
        self.assertNotIn("at frame 0", run.err)
        shots = self.screenshots(run)
        self.assertEqual(len(shots), 1)
        self.assertBmp(shots[0], overlay_model.compose(
            overlay_model.uniform(save_colour(2)), menu_open=True, selection=5, muted=True,
            notice="RESET DISABLED DURING CAPTURE"))
        self.assertEqual([f for f in os.listdir(self.user) if ".reset-" in f], [])
        self.assertEqual(self.save_image(), self.expected_image(2, 6))
        with open(hashes) as f:
            self.assertEqual([int(l.split()[0]) for l in f], [1, 2, 3, 4, 5, 6])

    def test_a_resume_for_a_later_frame_is_not_stuck_behind_the_pause(self):
        # The frame counter stands still while the menu is open, so "10 resume"
        # is taken in the pass after the pause instead of never.
        script = self.write("ui.txt", "3 pause\n10 resume\n12 quit\n")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script", script,
                            "--stats", self.path("stats.json"), timeout=30)
        self.assertOk(run)
        self.assertIn("Host menu paused at frame 3\nHost menu resumed at frame 3\n", run.err)
        self.assertEqual(dict(self.read_stats(self.path("stats.json")))["frames"], 12)

    def test_a_headless_run_is_not_held_by_a_menu_the_script_leaves_open(self):
        # No one can close the menu of a headless run: once the script is used
        # up, the run resumes and reaches its frame limit.
        script = self.write("ui.txt", "3 pause\n3 down\n")
        run = self.run_nurv(KEYS, "--rom", image("e2e_keys"), *REVIEW, "--ui-script", script,
                            "--frames", "8", "--stats", self.path("stats.json"), timeout=30)
        self.assertOk(run)
        self.assertIn("Host menu left open by the menu script; resuming the headless run\n",
                      run.err)
        self.assertIn("Host menu resumed at frame 3\n", run.err)
        self.assertEqual(dict(self.read_stats(self.path("stats.json")))["frames"], 8)


class Window(E2E):
    """The program in a real window on a private X server, driven by real key
    events; what it shows is read back from the window."""

    def setUp(self):
        super().setUp()
        reason = x11_session.unavailable()
        if reason:
            # CI installs the X server and libraries, so there a missing one is a failure.
            if os.environ.get("CI"):
                self.fail(reason)
            self.skipTest(reason)
        self.x = x11_session.XSession()
        self.addCleanup(self.x.close)
        self.lines = []
        self.proc = None

    def tearDown(self):
        if self.proc:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            self.reader.join(timeout=5)
            self.proc.stderr.close()
        super().tearDown()

    def start(self, *args):
        environment = dict(os.environ, XDG_DATA_HOME=self.xdg, DISPLAY=self.x.display_name,
                           SDL_AUDIODRIVER="dummy")
        environment.pop("SDL_VIDEODRIVER", None)
        self.proc = subprocess.Popen([KEYS, "--rom", image("e2e_keys"), *args], cwd=self.cwd,
                                     env=environment, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True,
                                     preexec_fn=x11_session.die_with_parent)

        def read():
            for line in self.proc.stderr:
                self.lines.append(line.rstrip("\n"))
        self.reader = threading.Thread(target=read, daemon=True)
        self.reader.start()
        # The window is final once the renderer exists: setting the renderer
        # up may replace the window SDL created first. The renderer itself
        # depends on the machine's graphics stack (an accelerated one with
        # vsync, or the software fallback); only its report is fixed.
        self.wait_line(r"Renderer: \S+, vsync (on|off)")
        self.window = self.x.find_window("NURV")
        self.assertIsNotNone(self.window, "no window appeared")
        self.x.focus(self.window)

    def wait_line(self, pattern, after=0, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for i in range(after, len(self.lines)):
                m = re.fullmatch(pattern, self.lines[i])
                if m:
                    return i, m
            time.sleep(0.01)
        self.fail(f"no line {pattern!r} in:\n" + "\n".join(self.lines))

    def placed(self, frame, width, height, scale, x0, y0):
        """A window of width x height showing the frame scaled by a whole
        factor with its top-left corner at (x0, y0), black around it."""
        black = b"\0\0\0"
        rows = []
        for y in range(height):
            source = (y - y0) // scale if y >= y0 else 160
            if source >= 160:
                rows.append(black * width)
                continue
            row = frame[720 * source:720 * (source + 1)]
            wide = black * x0 + b"".join(row[3 * x:3 * x + 3] * scale for x in range(240))
            wide = wide[:3 * width]
            rows.append(wide + black * (width - len(wide) // 3))
        return b"".join(rows)

    def wait_window(self, *frames, layout=(4, 0, 0), timeout=8.0):
        """Waits until the window shows one of the overlay frames, scaled and
        placed as `layout` (factor, x, y) says; returns its index."""
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            picture = self.x.picture(self.window)
            if picture:
                width, height, rgb = picture
                for i, f in enumerate(frames):
                    if rgb == self.placed(f, width, height, *layout):
                        return i
                last = picture
            time.sleep(0.05)
        detail = "no picture"
        if last is not None:
            width, height, rgb = last
            want = self.placed(frames[0], width, height, *layout)
            for i in range(0, len(rgb), 3):
                if rgb[i:i + 3] != want[i:i + 3]:
                    p = i // 3
                    detail = (f"{width}x{height}, first difference at ({p % width}, "
                              f"{p // width}): {tuple(rgb[i:i + 3])} instead of "
                              f"{tuple(want[i:i + 3])}")
                    break
        self.fail("the window never showed the expected frame: " + detail)

    def screenshot(self, after):
        i, m = self.wait_line(r"Screenshot: (.*)", after)
        width, height, rgb = overlay_model.read_bmp(m.group(1))
        self.assertEqual((width, height), (240, 160))
        return i, rgb

    def test_a_window_that_vanishes_is_passed_over(self):
        # Xlib's default error handler would end this process at the first
        # query of a destroyed window.
        w = self.x.create_window("NURV")
        self.assertEqual(self.x.find_window("NURV", timeout=2), w)
        self.x.destroy_window(w)
        self.assertIsNone(self.x.attributes(w))
        self.assertIsNone(self.x.picture(w))
        self.assertIsNone(self.x.find_window("NURV", timeout=0.2))
        self.x.focus(w)
        self.x.tap("x")
        # The session still works after those errors.
        w = self.x.create_window("NURV")
        self.assertEqual(self.x.find_window("NURV", timeout=2), w)
        self.assertEqual(self.x.picture(w)[:2], (64, 48))

    def test_hot_keys_menu_and_focus_in_a_window(self):
        self.start("--mute")
        compose = overlay_model.compose
        idle = keys_picture(0)
        self.wait_window(idle)

        # A bound key reaches the guest: X is the guest's A (band 0).
        self.x.key("x", True)
        self.wait_window(keys_picture(0x001))
        self.x.key("x", False)
        self.wait_window(idle)

        # Tab held: 3x speed and its badge; F8 saves the overlay with it.
        self.x.key("Tab", True)
        self.wait_window(compose(idle, muted=True, speed=3.0))
        self.x.tap("F8")
        n, shot = self.screenshot(0)
        self.x.key("Tab", False)
        self.assertIsNone(overlay_model.first_difference(shot, compose(idle, muted=True,
                                                                        speed=3.0)))
        # The notice of that screenshot follows, not in the file itself.
        saved = "SCREENSHOT SAVED"
        self.x.key("grave", True)
        self.wait_window(compose(idle, muted=True, speed=0.5, notice=saved),
                         compose(idle, muted=True, speed=0.5))
        self.x.key("grave", False)

        # Esc opens the menu; the arrows move, Return accepts.
        self.x.tap("Escape")
        p, _ = self.wait_line(r"Host menu paused at frame \d+", n)
        # One command counts per input pass (the last one), so each key is
        # seen through before the next.
        menu = dict(menu_open=True, selection=0, muted=True)
        for _ in range(2):
            self.x.tap("Down")
            menu["selection"] += 1
            self.wait_window(compose(idle, **menu), compose(idle, notice=saved, **menu))
        self.x.tap("Return")
        menu["integer_scale"] = False
        self.wait_window(compose(idle, **menu), compose(idle, notice=saved, **menu))
        self.x.tap("F8")
        n, shot = self.screenshot(n + 1)
        self.assertIn(shot, (compose(idle, **menu), compose(idle, notice=saved, **menu)))
        # Esc resumes; losing the focus pauses again.
        self.x.tap("Escape")
        r, _ = self.wait_line(r"Host menu resumed at frame \d+", p)
        self.x.focus(self.x.root)
        p, _ = self.wait_line(r"Host menu paused at frame \d+", r)
        self.x.focus(self.window)

        # QUIT is three items up from SCALE: up wraps from RESUME.
        for selection in (1, 0, 6):
            self.x.tap("Up")
            menu["selection"] = selection
            self.wait_window(compose(idle, **menu), compose(idle, notice=saved, **menu))
        # Alt+Return switches fullscreen and does not accept the highlighted
        # QUIT. Without a window manager the X window cannot really change its
        # size (and SDL's idea of it stays off afterwards), so from here the
        # state is read from the menu item in the saved overlay.
        # Keys of one input pass yield one command, so the next key waits a
        # while; nothing can be seen meanwhile: the program must just not quit.
        self.x.tap("Alt_L", "Return")
        menu["fullscreen"] = True
        time.sleep(0.5)
        self.assertIsNone(self.proc.poll(), "Alt+Return accepted QUIT")
        self.x.tap("F8")
        n, shot = self.screenshot(n + 1)
        self.assertIn(shot, (compose(idle, **menu), compose(idle, notice=saved, **menu)))
        self.x.tap("F11")
        menu["fullscreen"] = False
        time.sleep(0.5)
        self.x.tap("F8")
        n, shot = self.screenshot(n + 1)
        self.assertIn(shot, (compose(idle, **menu), compose(idle, notice=saved, **menu)))
        self.assertIsNone(self.proc.poll())

        self.x.tap("Return")
        self.assertEqual(self.proc.wait(timeout=10), 0, "\n".join(self.lines))
        self.reader.join(timeout=5)
        self.assertTrue(any(l.startswith("Performance: ") for l in self.lines))


if __name__ == "__main__":
    argv = [sys.argv[0]] + sys.argv[1:]
    unittest.main(argv=argv, verbosity=2)
