// The KML tour file (not yet built).
#include "output/kml_fly.hpp"

void Write_KML_Fly(std::int32_t, float, float, float, const Path_Table&, std::int32_t, float,
                   float, bool, Fixed_Text<100>&, const Fixed_Text<80>&, std::int32_t) {}
