// x11_error_guard.h: keeps a late X error about our own, already destroyed window from ending
// the program at exit, and a dropped X connection from ending it silently.
#pragma once

namespace frost {

// SDL wakes its waiting event loop by sending a message to the window over a second X
// connection. One sent just before the window is destroyed can reach the server after it,
// and the server's BadWindow reply then turns up when SDL closes that connection at exit,
// where Xlib's default handler would end the process with status 1. Installed before SDL's
// video starts: SDL chains its own handler to the one it finds and puts that one back just
// before it closes its connections. Every other X error goes on to Xlib's default handler.
void install_x11_error_guard();
// From now on a BadWindow for a sent event is that late wake-up, and harmless.
void x11_window_destroyed();

}  // namespace frost
