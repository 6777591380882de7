// memory_return.h: how the program's large blocks go back to the system.
#pragma once

namespace frost {

// Large blocks (pictures, surfaces, rendered texts, the sound library as read) are given
// back to the system as soon as they are freed, so a long session stays as small as a short
// one. Call once, first thing in main.
void return_large_blocks_at_once();

}  // namespace frost
