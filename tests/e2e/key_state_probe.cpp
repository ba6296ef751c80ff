// key_state_probe: prints what is held down on the X display, for stuck_keys_e2e.sh:
//   keys KEYCODE...      every keycode the server has down (may be empty)
//   buttons MASK         the pointer's button bits (Button1Mask.. Button5Mask), 0 when none
#include <X11/Xlib.h>
#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_state_probe: no X display\n");
        return 1;
    }
    char keys[32] = {};
    XQueryKeymap(display, keys);
    std::printf("keys");
    for (int kc = 8; kc < 256; ++kc)
        if (keys[kc / 8] & (1 << (kc % 8)))
            std::printf(" %d", kc);
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
    std::printf("\nbuttons %u\n", mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask));
    XCloseDisplay(display);
    return 0;
}
