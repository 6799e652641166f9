// The GROSS path reader: clinp.txt into GRS_Path.
#pragma once

#include <cstdint>

// Read_clinp: fills GRS_Path from clinp.txt (file number 20, must exist,
// left open to the end of the run) and returns GRS_Count, the point counter
// of the last data line.  Appends the end marker line when the file ends
// without one; ends the run itself when the file holds no data line.
std::int32_t Read_clinp();
