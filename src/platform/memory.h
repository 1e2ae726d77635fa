#pragma once
// Giving memory back to the system: after many documents are closed, the allocator keeps the freed
// pages for itself unless it is asked to return them.

namespace kestrava {
void releaseFreedMemory();
}
