// The validation listing (not yet built).
#include "output/datavalidation.hpp"

void Write_DATAVALIDATION(const Path_Table&, const Path_Table&, const Splay_Table&,
                          std::int32_t, std::int32_t, bool, bool, std::int32_t, std::int32_t,
                          const Boundary_Table&, std::int32_t, const Fixed_Text<80>&,
                          std::int32_t, const Fixed_Text<15>&, float, float, float, float, bool,
                          float, float, float, bool, float) {}
