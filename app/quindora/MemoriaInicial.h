// The first touch of each fresh page of the heap costs a page fault, and a
// costly one on virtual machines (about 15 us each on ours, some two thousand
// of them between the attachment and the logon window). While the engine
// attaches on its own thread the main thread has nothing to do, so it grows
// the heap by what the rest of the start-up will take and has the kernel map
// those pages at once; the memory is the program's from then on.
#pragma once

#include <cstddef>

void PrepararMemoria(std::size_t Bytes);
