#pragma once
// Counts heap allocations made by this benchmark program (global operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per steady-state frame.

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
