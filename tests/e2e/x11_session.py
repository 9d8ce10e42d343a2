"""A private X server for window tests: Xvfb on a display number it picks
itself, with real key events sent through the XTEST extension and window
pictures read back with XGetImage. Only the X client libraries are used
(libX11 and libXtst, through ctypes), so nothing needs compiling.

Windows of the program under test come and go while the test looks at them
(SDL may replace a window while it sets up its renderer), so every query of a
window is checked: an X error about a window that is gone makes that query
come back empty instead of ending the test process, which is what Xlib's
default error handler would do. The server is ended however the test ends:
by close(), at interpreter exit, and by the kernel when this process dies."""
import atexit
import ctypes
import ctypes.util
import os
import shutil
import signal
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


class XErrorEvent(ctypes.Structure):
    _fields_ = [
        ("type", c_int), ("display", c_void_p), ("resourceid", c_ulong),
        ("serial", c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
        ("minor_code", ctypes.c_ubyte),
    ]


ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, ctypes.POINTER(XErrorEvent))

# X errors seen since the session started, as (resource, error code, request
# code); the handler only records them, so a failed request fails its call.
_errors = []


@ERROR_HANDLER
def _record_error(display, event):
    e = event.contents
    _errors.append((e.resourceid, e.error_code, e.request_code))
    return 0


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


def die_with_parent():
    """Runs in the child before exec: the kernel sends it SIGTERM when the
    test process ends, also when it is killed or exits from inside a C
    library, so no server or program outlives a test."""
    libc = ctypes.CDLL(None, use_errno=True)
    pr_set_pdeathsig = 1
    libc.prctl(pr_set_pdeathsig, signal.SIGTERM, 0, 0, 0)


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
        self.display = None
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        atexit.register(self.close)
        try:
            self._connect(read_fd, write_fd)
        except BaseException:
            self.close()
            raise

    def _connect(self, read_fd, write_fd):
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.display_name = ":" + number.decode().strip()
        self.x = _load(["libX11.so.6", "libX11.so"])
        self.xtst = _load(["libXtst.so.6", "libXtst.so"])
        x = self.x
        x.XSetErrorHandler.restype = c_void_p
        x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        x.XSetErrorHandler(_record_error)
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
        x.XCreateSimpleWindow.restype = Window
        x.XCreateSimpleWindow.argtypes = [c_void_p, Window, c_int, c_int, c_uint, c_uint, c_uint,
                                          c_ulong, c_ulong]
        x.XStoreName.argtypes = [c_void_p, Window, c_char_p]
        x.XMapWindow.argtypes = [c_void_p, Window]
        x.XDestroyWindow.argtypes = [c_void_p, Window]
        self.xtst.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
        self.display = x.XOpenDisplay(self.display_name.encode())
        if not self.display:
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
        atexit.unregister(self.close)

    def _failed_since(self, mark):
        """Waits for the server to answer every request made so far; true when
        one of those after `mark` (a length of the error list) failed."""
        self.x.XSync(self.display, 0)
        return len(_errors) > mark

    def _children(self, window):
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = c_uint()
        mark = len(_errors)
        ok = self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count))
        if self._failed_since(mark) or not ok:
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found

    def _name(self, window):
        """The window's title; None when it has none or is gone."""
        name = c_char_p()
        mark = len(_errors)
        ok = self.x.XFetchName(self.display, window, ctypes.byref(name))
        if self._failed_since(mark) or not ok or name.value is None:
            return None
        value = name.value.decode(errors="replace")
        self.x.XFree(name)
        return value

    def attributes(self, window):
        """The window's attributes; None when it is gone."""
        a = XWindowAttributes()
        mark = len(_errors)
        ok = self.x.XGetWindowAttributes(self.display, window, ctypes.byref(a))
        if self._failed_since(mark) or not ok:
            return None
        return a

    def find_window(self, title, timeout=10.0):
        """The viewable top-level window with this title, once it exists.
        Windows that vanish while they are looked at are passed over."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self._children(self.root):
                if self._name(w) != title:
                    continue
                a = self.attributes(w)
                if a is not None and a.map_state == IS_VIEWABLE:
                    return w
            time.sleep(0.02)
        return None

    def create_window(self, title, width=64, height=48):
        """A mapped top-level window of this client's own (for testing the
        session itself)."""
        w = self.x.XCreateSimpleWindow(self.display, self.root, 0, 0, width, height, 0, 0, 0)
        self.x.XStoreName(self.display, w, title.encode())
        self.x.XMapWindow(self.display, w)
        self.x.XSync(self.display, 0)
        return w

    def destroy_window(self, window):
        self.x.XDestroyWindow(self.display, window)
        self.x.XSync(self.display, 0)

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
        """(width, height, RGB bytes row by row), or None when the window is
        not there to be read."""
        a = self.attributes(window)
        if a is None:
            return None
        mark = len(_errors)
        image = self.x.XGetImage(self.display, window, 0, 0, a.width, a.height, 0xFFFFFFFF,
                                 Z_PIXMAP)
        if self._failed_since(mark) or not image:
            if image:
                self.x.XDestroyImage(image)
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
