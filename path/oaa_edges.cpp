// OAA edge lines (not yet built).
#include "path/oaa_edges.hpp"

void Build_OAA_Edges(bool, bool, bool, const Path_Table&, std::int32_t NET_Count, float, float,
                     Splay_Table&, std::int32_t, float, std::int32_t& N300, std::int32_t& N3000,
                     std::int32_t& I3000, std::int32_t& I3000_Prev) {
  N300 = 0;
  N3000 = 0;
  I3000 = NET_Count;
  I3000_Prev = 0;
}
