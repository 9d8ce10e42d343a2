"""A private X server for window tests: Xvfb on a display number it picks
itself, with real key events sent through the XTEST extension and window
pictures read back with XGetImage. Only the X client libraries are used
(libX11 and libXtst, through ctypes), so nothing needs compiling."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import time

c_int = ctypes.c_int
c_uint = ctypes.c_uint
c_ulong = ctypes.c_ulong
c_void_p = ctypes.c_void_p
c_char_p = ctypes.c_char_p
Window = c_ulong


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int),
        ("data", c_void_p), ("byte_order", c_int), ("bitmap_unit", c_int),
        ("bitmap_bit_order", c_int), ("bitmap_pad", c_int), ("depth", c_int),
        ("bytes_per_line", c_int), ("bits_per_pixel", c_int),
        ("red_mask", c_ulong), ("green_mask", c_ulong), ("blue_mask", c_ulong),
    ]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int),
        ("border_width", c_int), ("depth", c_int), ("visual", c_void_p), ("root", Window),
        ("class_", c_int), ("bit_gravity", c_int), ("win_gravity", c_int),
        ("backing_store", c_int), ("backing_planes", c_ulong), ("backing_pixel", c_ulong),
        ("save_under", c_int), ("colormap", c_ulong), ("map_installed", c_int),
        ("map_state", c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", c_int), ("screen", c_void_p),
    ]


IS_VIEWABLE = 2
Z_PIXMAP = 2
REVERT_TO_NONE = 0
CURRENT_TIME = 0
POINTER_ROOT = 1


def _load(names):
    for name in names:
        try:
            return ctypes.CDLL(name)
        except OSError:
            continue
    return None


def unavailable():
    """Why window tests cannot run here, or None."""
    if not shutil.which("Xvfb"):
        return "Xvfb is not installed"
    if not _load(["libX11.so.6", ctypes.util.find_library("X11") or "libX11.so"]):
        return "libX11 is not installed"
    if not _load(["libXtst.so.6", ctypes.util.find_library("Xtst") or "libXtst.so"]):
        return "libXtst is not installed"
    return None


class XSession:
    def __init__(self, width=1280, height=800):
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.server.kill()
            self.server.wait()
            raise RuntimeError("Xvfb did not start")
        self.display_name = ":" + number.decode().strip()
        self.x = _load(["libX11.so.6", "libX11.so"])
        self.xtst = _load(["libXtst.so.6", "libXtst.so"])
        x = self.x
        x.XOpenDisplay.restype = c_void_p
        x.XOpenDisplay.argtypes = [c_char_p]
        x.XDefaultRootWindow.restype = Window
        x.XDefaultRootWindow.argtypes = [c_void_p]
        x.XQueryTree.argtypes = [c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                                 ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(c_uint)]
        x.XFetchName.argtypes = [c_void_p, Window, ctypes.POINTER(c_char_p)]
        x.XFree.argtypes = [c_void_p]
        x.XGetWindowAttributes.argtypes = [c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [c_void_p, Window, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XSetInputFocus.argtypes = [c_void_p, Window, c_int, c_ulong]
        x.XStringToKeysym.restype = c_ulong
        x.XStringToKeysym.argtypes = [c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [c_void_p, c_ulong]
        x.XSync.argtypes = [c_void_p, c_int]
        x.XFlush.argtypes = [c_void_p]
        x.XCloseDisplay.argtypes = [c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
        self.display = x.XOpenDisplay(self.display_name.encode())
        if not self.display:
            self.close()
            raise RuntimeError("cannot open " + self.display_name)
        self.root = x.XDefaultRootWindow(self.display)

    def close(self):
        if getattr(self, "display", None):
            self.x.XCloseDisplay(self.display)
            self.display = None
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def _children(self, window):
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found

    def _name(self, window):
        name = c_char_p()
        if self.x.XFetchName(self.display, window, ctypes.byref(name)) and name.value is not None:
            value = name.value.decode(errors="replace")
            self.x.XFree(name)
            return value
        return None

    def attributes(self, window):
        a = XWindowAttributes()
        self.x.XGetWindowAttributes(self.display, window, ctypes.byref(a))
        return a

    def find_window(self, title, timeout=10.0):
        """The viewable top-level window with this title, once it exists."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self._children(self.root):
                if self._name(w) == title and self.attributes(w).map_state == IS_VIEWABLE:
                    return w
            time.sleep(0.02)
        return None

    def focus(self, window):
        self.x.XSetInputFocus(self.display, window, REVERT_TO_NONE, CURRENT_TIME)
        self.x.XSync(self.display, 0)

    def key(self, name, press):
        keycode = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        if not keycode:
            raise RuntimeError("no key " + name)
        self.xtst.XTestFakeKeyEvent(self.display, keycode, 1 if press else 0, CURRENT_TIME)
        self.x.XSync(self.display, 0)

    def tap(self, *names, hold=0.03):
        """Presses the keys in order, holds them briefly, releases in reverse."""
        for name in names:
            self.key(name, True)
        time.sleep(hold)
        for name in reversed(names):
            self.key(name, False)

    def picture(self, window):
        """(width, height, rows of (r, g, b) tuples... as bytes RGB)."""
        a = self.attributes(window)
        image = self.x.XGetImage(self.display, window, 0, 0, a.width, a.height, 0xFFFFFFFF,
                                 Z_PIXMAP)
        if not image:
            return None
        img = image.contents
        if img.bits_per_pixel != 32:
            self.x.XDestroyImage(image)
            raise RuntimeError(f"unexpected {img.bits_per_pixel} bits per pixel")
        raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        width, height, stride = img.width, img.height, img.bytes_per_line
        self.x.XDestroyImage(image)
        # 32-bit little-endian pixels: B, G, R, unused.
        rgb = bytearray(width * height * 3)
        for y in range(height):
            row = raw[y * stride:y * stride + 4 * width]
            out = memoryview(rgb)[3 * width * y:3 * width * (y + 1)]
            out[0::3] = row[2::4]
            out[1::3] = row[1::4]
            out[2::3] = row[0::4]
        return width, height, bytes(rgb)
