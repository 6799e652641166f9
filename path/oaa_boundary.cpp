// OAA boundary (not yet built).
#include "path/oaa_boundary.hpp"

void Build_OAA_Boundary(bool, bool, bool, bool, const Splay_Table&, const Path_Table&,
                        Boundary_Table&, float, std::int32_t NET_Count, std::int32_t,
                        std::int32_t& OAA_Count, std::int32_t, std::int32_t, std::int32_t) {
  OAA_Count = NET_Count;
}
