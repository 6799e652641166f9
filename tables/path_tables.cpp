/*
 * Holds the four run tables as globals and zeroes them by assigning value-initialised tables.
 */
#include "tables/path_tables.hpp"

Path_Table GRS_Path;
Path_Table NET_Path;
Splay_Table SPLAY_Segments;
Boundary_Table OAA_Boundary;

void Clear_Path_Tables() {
  GRS_Path = Path_Table{};
  NET_Path = Path_Table{};
  SPLAY_Segments = Splay_Table{};
  OAA_Boundary = Boundary_Table{};
}
