// Allocation_Count: the number of calls of operator new in the test program
// so far, so that a test can show that work allocates nothing per row.
#pragma once

#include <cstddef>

std::size_t Allocation_Count();
