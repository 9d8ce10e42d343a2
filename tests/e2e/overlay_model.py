"""What the overlay frame must look like, built from the drawing rules alone:
the 5x7 font, the text cells, the dimmed picture under the host menu, the
panel, items, confirmation page, hints, speed badge and notice line. Frames
are bytes of 240 x 160 RGB triples, row-major."""
import struct

W, H = 240, 160

# Column bytes of A-Z then 0-9; bit 0 of a column is the top row.
FONT = """
7E 11 11 11 7E  7F 49 49 49 36  3E 41 41 41 22  7F 41 41 22 1C  7F 49 49 49 41
7F 09 09 09 01  3E 41 49 49 7A  7F 08 08 08 7F  41 41 7F 41 41  20 40 41 3F 01
7F 08 14 22 41  7F 40 40 40 40  7F 02 0C 02 7F  7F 04 08 10 7F  3E 41 41 41 3E
7F 09 09 09 06  3E 41 51 21 5E  7F 09 19 29 46  46 49 49 49 31  01 01 7F 01 01
3F 40 40 40 3F  1F 20 40 20 1F  3F 40 38 40 3F  63 14 08 14 63  07 08 70 08 07
61 51 49 45 43  3E 51 49 45 3E  00 42 7F 40 00  42 61 51 49 46  21 41 45 4B 31
18 14 12 7F 10  27 45 45 45 39  3C 4A 49 49 30  01 71 09 05 03  36 49 49 49 36
06 49 49 29 1E
"""
_columns = [int(v, 16) for v in FONT.split()]
GLYPHS = {c: _columns[5 * i:5 * i + 5]
          for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")}
MARKS = {
    "-": [(k, 3) for k in range(5)],
    ".": [(2, 6)],
    ":": [(2, 2), (2, 5)],
    "/": [(4, 1), (3, 2), (2, 3), (1, 4), (0, 5)],
}

BORDER = (0x5e, 0x56, 0x4b)
PANEL = (0x1b, 0x19, 0x15)
BAR = (0x3a, 0x33, 0x2a)
NORMAL = (0xff, 0xef, 0xd0)
HIGHLIGHT = (0xff, 0xb1, 0x2a)
HINT = (0xb8, 0xad, 0x9b)


class Frame:
    def __init__(self, rgb):
        assert len(rgb) == W * H * 3
        self.px = [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px[y * W + x] = colour

    def text(self, x, y, s, colour):
        for i, ch in enumerate(s.upper()):
            left = x + 6 * i
            if ch in GLYPHS:
                points = [(k, r) for k, col in enumerate(GLYPHS[ch]) for r in range(7)
                          if col >> r & 1]
            else:
                points = MARKS.get(ch, [])
            for k, r in points:
                if left + k < W:
                    self.px[(y + r) * W + left + k] = colour

    def rgb(self):
        return b"".join(bytes(p) for p in self.px)


def compose(picture, menu_open=False, reset_confirm=False, selection=0, fullscreen=False,
            integer_scale=True, muted=False, speed=1.0, notice=None):
    """The overlay frame over a guest picture (RGB bytes)."""
    f = Frame(picture)
    if menu_open:
        f.px = [(r >> 1, g >> 1, b >> 1) for r, g, b in f.px]
        f.fill(12, 7, 227, 152, BORDER)
        f.fill(13, 8, 226, 151, PANEL)
        f.text(24, 17, "NURV", NORMAL)
        f.text(114, 17, "PAUSED", HIGHLIGHT)
        if reset_confirm:
            f.text(24, 42, "RESET THIS SAVE?", HIGHLIGHT)
            f.text(24, 60, "OLD FILE IS BACKED UP.", NORMAL)
            f.text(24, 79, "A / ENTER TO RESET", NORMAL)
            f.text(24, 97, "B / ESC TO CANCEL", NORMAL)
        else:
            items = ["RESUME", "FULLSCREEN: " + ("ON" if fullscreen else "OFF"),
                     "SCALE: " + ("INTEGER" if integer_scale else "ASPECT FIT"),
                     "SOUND: " + ("OFF" if muted else "ON"), "SCREENSHOT", "RESET SAVE", "QUIT"]
            for i, item in enumerate(items):
                if i == selection:
                    f.fill(21, 35 + 12 * i, 218, 45 + 12 * i, BAR)
                f.text(27, 37 + 12 * i, item, HIGHLIGHT if i == selection else NORMAL)
            f.text(24, 128, "ARROWS / D-PAD   A: SELECT", HINT)
            f.text(24, 140, "ESC / GUIDE: RESUME", HINT)
    elif speed != 1.0:
        f.fill(4, 4, 103, 16, PANEL)
        f.text(8, 7, "DEBUG 3X" if speed > 1.0 else "DEBUG 0.5X", HIGHLIGHT)
    if notice:
        f.fill(3, 146, 236, 157, PANEL)
        f.text(6, 149, notice[:63], HIGHLIGHT)
    return f.rgb()


def uniform(colour):
    return bytes(colour) * (W * H)


def read_bmp(path):
    """(width, height, RGB bytes top row first) of an uncompressed 24- or
    32-bit BMP file, whatever its header version."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise AssertionError("not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    compression = struct.unpack_from("<I", data, 30)[0]
    if bpp not in (24, 32) or compression not in (0, 3):
        raise AssertionError(f"unexpected BMP: {bpp} bits, compression {compression}")
    if compression == 3:
        masks = struct.unpack_from("<III", data, 54)
        if masks != (0x00FF0000, 0x0000FF00, 0x000000FF):
            raise AssertionError(f"unexpected colour masks {masks}")
    step = bpp // 8
    stride = (width * step + 3) & ~3
    rows = abs(height)
    out = bytearray()
    for y in range(rows):
        source = rows - 1 - y if height > 0 else y
        row = data[offset + source * stride:offset + source * stride + width * step]
        for x in range(width):
            b, g, r = row[x * step:x * step + 3]
            out += bytes((r, g, b))
    return width, rows, bytes(out)


def first_difference(a, b):
    """The first (x, y, a, b) at which two RGB frames of W columns differ."""
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            p = i // 3
            return (p % W, p // W, tuple(a[i:i + 3]), tuple(b[i:i + 3]))
    return None
