// gamepad_wait.h: when SDL's game-controller support may start. On the desktop at once. A
// browser starts polling the pads, for the page's whole life, the first time the page asks
// for them (SDL does at its start): a page waits until the browser has told of a pad.
#pragma once

namespace frost {

bool gamepads_may_start();

}  // namespace frost
