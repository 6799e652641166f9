// The KML plot file (not yet built).
#include "output/kml_plot.hpp"

void Write_KML_Plot(std::int32_t, float, float, float, float, const Path_Table&,
                    const Path_Table&, const Splay_Table&, std::int32_t, std::int32_t, bool,
                    bool, bool, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    const Boundary_Table&, std::int32_t, std::int32_t, float,
                    Fixed_Text<100>&, const Fixed_Text<80>&, std::int32_t) {}
