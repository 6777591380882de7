// largest_allocation.h: the largest single `new` a test program made since the last reset.
#pragma once

#include <cstddef>

namespace frost::testing {

// Lets a test show that a hostile header is refused before anything of its size is
// reserved. Counts every allocation of the program, from any thread.
void reset_largest_allocation();
std::size_t largest_allocation();

}  // namespace frost::testing
