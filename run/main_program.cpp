// Main_Program: the whole of one run, from the banner on the console to the
// wait for Enter at the end.  It owns every value that passes between the
// readers, builders and writers, calls them in a fixed order, and carries out
// itself the console dialogue, the two track-distance searches, the naming
// and opening of the two KML files and the check of the OAA type.
#include "run/main_program.hpp"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>

#include "inputs/program_banner.hpp"
#include "inputs/read_clinp.hpp"
#include "inputs/readme.hpp"
#include "inputs/run_options.hpp"
#include "output/datavalidation.hpp"
#include "output/kml_fly.hpp"
#include "output/kml_name.hpp"
#include "output/kml_plot.hpp"
#include "path/net_path.hpp"
#include "path/oaa_boundary.hpp"
#include "path/oaa_edges.hpp"
#include "records/fixed_text.hpp"
#include "records/text_records.hpp"
#include "run/path_search.hpp"
#include "tables/path_tables.hpp"

namespace {

// File numbers of the two KML files, handed to their writers.
constexpr int KML_Plot_Unit = 10;
constexpr int KML_Fly_Unit = 11;

// Exit status of a run ended by a failure of the C++ library itself.
constexpr int Error_Internal = 71;

// The version, always used whole with its trailing blanks.
const Fixed_Text<15> Program_Version{"1.01"};

// The run name typed on the console and the name of the KML file being
// opened: static storage of the whole run.
Fixed_Text<80> Run_Name;
Fixed_Text<100> KML_File_Name;

// The four OAA types; exactly one is true once the OAA type is checked.
struct OAA_Type_Flags {
  bool OAA_Type_AC120_91 = false;
  bool OAA_Type_ICAO = false;
  bool OAA_Type_FAA300 = false;
  bool OAA_Type_BCOP = false;
};

// Step 9: the run-name prompt.
void Write_Run_Name_Prompt() {
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console,
                         {"ENTER character inputs to identify ", "KML file to be generated."});
  Write_Free_Format_Line(Console, {"( example: \"F2-ON-15KT_TW\" ) "});
}

// Step 11: KML_File_Name becomes prefix + the run name without its trailing
// blanks + ".kml", blank-padded, and the file of that name (without the
// padding) is opened as `unit`, created empty when it does not exist.
void Open_KML_File(int unit, std::string_view prefix, int Run_Name_Length) {
  Set_KML_File_Name(prefix, Run_Name, Run_Name_Length, KML_File_Name);
  Open_Text_File(unit, KML_File_Name.trimmed(), false);
}

// Step 13: the OAA selection, compared for exact equality with 1.0 to 4.0.
// Any other value (a NaN included) ends the run at once, without the wait.
OAA_Type_Flags Select_OAA_Type(float OAA_Selection) {
  OAA_Type_Flags flags;
  if (OAA_Selection == 1.0f) {
    flags.OAA_Type_AC120_91 = true;
  } else if (OAA_Selection == 2.0f) {
    flags.OAA_Type_ICAO = true;
  } else if (OAA_Selection == 3.0f) {
    flags.OAA_Type_FAA300 = true;
  } else if (OAA_Selection == 4.0f) {
    flags.OAA_Type_BCOP = true;
  } else {
    Write_Free_Format_Line(Console, {});
    Write_Free_Format_Line(Console, {"ERROR in selecting OAA Type."});
    End_Run(0);
  }
  return flags;
}

// Step 20: the closing lines.
void Write_Closing_Lines() {
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console, {"Program has ran to completion."});
  Write_Free_Format_Line(Console, {"press ENTER to continue,and search for output kml file."});
  Write_Free_Format_Line(Console, {});
}

// Steps 1 to 21 in order; the run ends by returning, by End_Run or by a
// file error.
void Run_Steps() {
  // The run name is 80 blanks until the reply is read, also when an earlier
  // run in the same process left one.
  Run_Name.assign({});
  Write_Program_Banner(Console, Program_Version);  // the banner block on the console
  Write_Sample_Input_Options();
  Write_Readme(Program_Version);
  const Run_Options options = Read_Input_Options();
  std::int32_t GRS_Count = Read_clinp();

  // Decrement-start row; when the search finds none, every row keeps the
  // initial margin alone.
  std::int32_t Decrement_Start_Index = GRS_Count;
  Locate_TrkDist_Point(GRS_Path, GRS_Count, options.Decrement_Start_TrkDist, 1,
                       Decrement_Start_Index);

  Build_NET_from_GRS(GRS_Path, options.Initial_GrossToNet_Margin,
                     options.GrossToNet_Gradient_Decrement, NET_Path, Decrement_Start_Index,
                     GRS_Count);
  std::int32_t NET_Count = 0;
  Adjust_NET(GRS_Path, NET_Path, options.Allow_Negative_NET_Gradients, GRS_Count, NET_Count);

  Write_Run_Name_Prompt();
  Read_Free_Format_List(Console, {{List_Variable::of(Run_Name)}});
  const int Run_Name_Length = Run_Name.trimmed_length();
  Open_KML_File(KML_Plot_Unit, "TLplot_", Run_Name_Length);
  Open_KML_File(KML_Fly_Unit, "TLfly_", Run_Name_Length);

  // First-point values, from row 1 as the decrement-start search left it.
  const float GRS_First_Lat = GRS_Path.at(1, path_column::Latitude);
  const float GRS_First_Long = GRS_Path.at(1, path_column::Longitude);
  const float GRS_First_Heading = GRS_Path.at(1, path_column::Heading);
  const float Edge_Bearing_Offset = 0.0f;
  std::int32_t OAA_Start_Index = 1;

  const OAA_Type_Flags flags = Select_OAA_Type(options.OAA_Selection);

  // OAA-start row, searched only for an offset of zero or more (a NaN is
  // not); without a match the OAA starts at row 1.
  if (options.OAA_Start_TrkDist >= 0.0f)
    Locate_TrkDist_Point(NET_Path, NET_Count, options.OAA_Start_TrkDist, 1, OAA_Start_Index);

  // OAA edge lines and boundary, for every OAA type.
  std::int32_t N300 = 0;
  std::int32_t N3000 = 0;
  std::int32_t I3000 = 0;
  std::int32_t I3000_Prev = 0;
  Build_OAA_Edges(flags.OAA_Type_AC120_91, flags.OAA_Type_FAA300, flags.OAA_Type_ICAO, NET_Path,
                  NET_Count, options.RefZero_Elevation, Edge_Bearing_Offset, SPLAY_Segments,
                  OAA_Start_Index, options.OAA_Start_TrkDist, N300, N3000, I3000, I3000_Prev);
  std::int32_t OAA_Count = 0;
  Build_OAA_Boundary(flags.OAA_Type_AC120_91, flags.OAA_Type_FAA300, flags.OAA_Type_ICAO,
                     flags.OAA_Type_BCOP, SPLAY_Segments, NET_Path, OAA_Boundary,
                     options.RefZero_Elevation, NET_Count, OAA_Start_Index, OAA_Count, N300,
                     N3000, I3000);

  // The three output files, in this order.
  Write_KML_Plot(KML_Plot_Unit, GRS_First_Lat, GRS_First_Long, options.RefZero_Elevation,
                 options.Obstacle_Clearance_from_NET, GRS_Path, NET_Path, SPLAY_Segments,
                 GRS_Count, NET_Count, flags.OAA_Type_AC120_91, flags.OAA_Type_FAA300,
                 flags.OAA_Type_ICAO, flags.OAA_Type_BCOP, N300, N3000, I3000_Prev, I3000,
                 OAA_Boundary, OAA_Start_Index, OAA_Count, GRS_First_Heading, KML_File_Name,
                 Run_Name, Run_Name_Length);
  Write_KML_Fly(KML_Fly_Unit, GRS_First_Lat, GRS_First_Long, options.RefZero_Elevation,
                GRS_Path, GRS_Count, GRS_First_Heading, options.GEarth_Elevation_Exaggeration,
                options.Apply_Bank_Angle, KML_File_Name, Run_Name, Run_Name_Length);
  Write_DATAVALIDATION(GRS_Path, NET_Path, SPLAY_Segments, GRS_Count, NET_Count,
                       flags.OAA_Type_AC120_91, flags.OAA_Type_ICAO, N300, I3000, OAA_Boundary,
                       OAA_Count, Run_Name, Run_Name_Length, Program_Version,
                       options.RefZero_Elevation, options.Initial_GrossToNet_Margin,
                       options.GrossToNet_Gradient_Decrement, options.Decrement_Start_TrkDist,
                       options.Allow_Negative_NET_Gradients, options.Obstacle_Clearance_from_NET,
                       options.OAA_Selection, options.OAA_Start_TrkDist,
                       options.Apply_Bank_Angle, options.GEarth_Elevation_Exaggeration);

  Write_Closing_Lines();
  Wait_For_Enter();
}

}  // namespace

int Main_Program() {
  // A console that is gone must end the run as a write failure, with every
  // file kept, not kill the process.
  std::signal(SIGPIPE, SIG_IGN);

  int exit_status = 0;
  try {
    Run_Steps();
  } catch (const Run_End& end) {
    exit_status = end.exit_status;
  } catch (const std::exception& failure) {
    // Nothing of the program throws anything else; should the library fail
    // (memory exhausted), the run still ends with every file kept.
    std::fprintf(stderr, "talvorinplot: error %d: %s\r\n", Error_Internal, failure.what());
    exit_status = Error_Internal;
  }
  const int close_status = Close_All_Files();
  return exit_status != 0 ? exit_status : close_status;
}
