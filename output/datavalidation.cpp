// The validation listing DATAVALIDATION.txt, by which a user checks a run by
// eye: the program's banner, the run name, the ten options as they were
// read, and row by row the final GROSS and NET paths, the OAA boundary and
// the three kinds of OAA edge line that the plot file was drawn from.
#include "output/datavalidation.hpp"

#include <cstddef>
#include <string_view>

#include "inputs/program_banner.hpp"
#include "inputs/run_options.hpp"
#include "records/number_text.hpp"
#include "records/text_records.hpp"

namespace {

constexpr int Listing_Unit = 210;

constexpr std::string_view Dashes_36 = "------------------------------------";

// Write_Option_Echo: the option template's lines 01 to 27 with the options
// as read in place of the sample values.
//
// Given: the ten options in the order of their lines, the two yes/no
//        options as booleans (echoed as 1. or 0.).
// Writes: 27 lines.  A line with a value is the template line's first 55
//         characters (number, label and the "=" in column 55) and the
//         value's field at its column; a line without one is the template
//         line whole.  The template's sample values and hints are not
//         written.
void Write_Option_Echo(float RefZero_Elevation, float Initial_GrossToNet_Margin,
                       float GrossToNet_Gradient_Decrement, float Decrement_Start_TrkDist,
                       bool Allow_Negative_NET_Gradients, float Obstacle_Clearance_from_NET,
                       float OAA_Selection, float OAA_Start_TrkDist, bool Apply_Bank_Angle,
                       float GEarth_Elevation_Exaggeration) {
  // The value of each template line that carries one: its column, width and
  // decimals.
  struct Echoed_Value {
    int line;
    float value;
    int column, width, decimals;
  };
  const Echoed_Value values[] = {
      {5, RefZero_Elevation, 59, 7, 2},
      {7, Initial_GrossToNet_Margin, 59, 7, 2},
      {8, GrossToNet_Gradient_Decrement, 63, 5, 4},
      {12, Decrement_Start_TrkDist, 59, 7, 2},
      {14, Allow_Negative_NET_Gradients ? 1.0f : 0.0f, 62, 2, 0},
      {15, Obstacle_Clearance_from_NET, 60, 6, 2},
      {17, OAA_Selection, 62, 2, 0},
      {22, OAA_Start_TrkDist, 59, 7, 2},
      {25, Apply_Bank_Angle ? 1.0f : 0.0f, 62, 2, 0},
      {27, GEarth_Elevation_Exaggeration, 62, 4, 2},
  };

  std::size_t next_value = 0;
  for (int line = 1; line <= 27; ++line) {
    const std::string_view template_line = Sample_Input_Option_Line(line);
    Output_Record record(Listing_Unit);
    if (next_value < std::size(values) && values[next_value].line == line) {
      const Echoed_Value& v = values[next_value++];
      record.text(template_line.substr(0, 55))
          .column(v.column)
          .fixed(v.value, v.width, v.decimals);
    } else {
      record.text(template_line);
    }
    record.write();
  }
}

// Rows: the rows "first to last" that a table lists, kept within the rows
// that the tables have (1 to Max_Rows); none when last is below first.
struct Rows {
  std::int32_t first, last;
};

Rows Table_Rows(std::int32_t first, std::int32_t last) {
  return {first < 1 ? 1 : first, last > Max_Rows ? Max_Rows : last};
}

// Write_Path_Table: the Final GROSS or Final NET table.
//
// Given: title; heading_end, the heading's text after the columns that both
//        tables share; table, rows 1 to count; with_bank, true for GROSS,
//        whose rows also list the bank angle (column 13).
// Writes: an empty line, the title line, the heading line, and one line per
//         row: the row number and columns 1 to 8 (height ft, track distance
//         ft, latitude, longitude, heading, time s, KIAS, KTAS).
void Write_Path_Table(std::string_view title, std::string_view heading_end,
                      const Path_Table& table, std::int32_t count, bool with_bank) {
  using namespace path_column;
  Write_Empty_Line(Listing_Unit);
  Output_Record(Listing_Unit).skip(1).text(title).write();
  Output_Record(Listing_Unit)
      .column(2)
      .text(" loc  T-hgt  TrkDist    Lat        Long")
      .text(heading_end)
      .write();

  const Rows rows = Table_Rows(1, count);
  Output_Record record(Listing_Unit);
  for (std::int32_t row = rows.first; row <= rows.last; ++row) {
    record.column(2).integer(row, 4)
        .column(7).fixed(table.at(row, Height), 6, 1)
        .column(15).fixed(table.at(row, TrkDist), 7, 0)
        .column(23).fixed(table.at(row, Latitude), 9, 5)
        .column(33).fixed(table.at(row, Longitude), 10, 5)
        .column(44).fixed(table.at(row, Heading), 6, 1)
        .column(52).fixed(table.at(row, Time), 6, 1)
        .column(59).fixed(table.at(row, IAS), 5, 1)
        .column(65).fixed(table.at(row, TAS), 5, 1);
    if (with_bank) record.column(72).fixed(table.at(row, Bank_Angle), 5, 1);
    record.write();
  }
}

// Latitude_Field: a latitude of the OAA and edge tables, fixed 8.5.
//
// Given: record, at the field's column; latitude (degrees).
// Places: fixed 8.5, which holds latitudes from -9.99999 to 99.99999; where
//         that field would be all asterisks the latitude is placed as fixed
//         8.4 in the same 8 columns when that fits, so that runs south of
//         10 degrees S still show their latitudes (-17.4315837 gives
//         -17.4316).  A value too wide for both (the no-data value 9.0E20,
//         -100 or less) keeps its asterisks.
void Latitude_Field(Output_Record& record, float latitude) {
  char field[8];
  Format_Fixed(latitude, 8, 5, field);
  record.fixed(latitude, 8, field[0] == '*' ? 4 : 5);
}

// Write_Boundary_Table: one of the OAA and edge tables.
//
// Given: heading_start, the first heading text; table and its columns of
//        left latitude, left longitude, height (ft), right latitude and
//        right longitude; the rows to list.
// Writes: an empty line, the heading line and one line per row.
template <int Columns>
void Write_Boundary_Table(std::string_view heading_start, const Column_Table<Columns>& table,
                          int l_lat, int l_long, int height, int r_lat, int r_long, Rows rows) {
  Write_Empty_Line(Listing_Unit);
  Output_Record(Listing_Unit)
      .column(2)
      .text(heading_start)
      .text("    height      R-lat     R-long")
      .write();

  Output_Record record(Listing_Unit);
  for (std::int32_t row = rows.first; row <= rows.last; ++row) {
    record.column(8).integer(row, 4).column(14);
    Latitude_Field(record, table.at(row, l_lat));
    record.column(23).fixed(table.at(row, l_long), 10, 5)
        .column(36).fixed(table.at(row, height), 7, 1)
        .column(46);
    Latitude_Field(record, table.at(row, r_lat));
    record.column(55).fixed(table.at(row, r_long), 10, 5).write();
  }
}

}  // namespace

// Write_DATAVALIDATION: writes the whole listing.
//
// Given: the final GROSS and NET paths with their counts; SPLAY_Segments;
//        the AC 120-91 and ICAO flags (both false: FAA 300ft or BCOP); N300
//        and I3000, bounds of the edge tables, used as row numbers of
//        SPLAY_Segments as the edge builder left them; the OAA boundary and
//        its count; the run name and its length; the version; the ten
//        options, the two yes/no options as booleans.
// Writes: DATAVALIDATION.txt (file number 210, created when missing, holding
//         only this listing afterwards; left open): the banner block (16
//         lines), the title block (8), the option echo (27), the outputs
//         block (5) and the six tables: 70 lines and one per listed row.
// Notes: rows that a table would list below row 1 (the AC 120-91 splay
//        table from N300 - 1 when N300 is 1 or less, the 3000ft table from
//        I3000 - 1 when I3000 is 1 or less) do not exist and are left out:
//        such a table starts at row 1.  Nothing is tested: no-data values,
//        NaNs and values too wide show as their fields give them.
void Write_DATAVALIDATION(const Path_Table& GRS, const Path_Table& NET,
                          const Splay_Table& SPLAY, std::int32_t GRS_Count,
                          std::int32_t NET_Count, bool OAA_Type_AC120_91, bool OAA_Type_ICAO,
                          std::int32_t N300, std::int32_t I3000, const Boundary_Table& Boundary,
                          std::int32_t OAA_Count, const Fixed_Text<80>& Run_Name,
                          std::int32_t Run_Name_Length, const Fixed_Text<15>& Program_Version,
                          float RefZero_Elevation, float Initial_GrossToNet_Margin,
                          float GrossToNet_Gradient_Decrement, float Decrement_Start_TrkDist,
                          bool Allow_Negative_NET_Gradients, float Obstacle_Clearance_from_NET,
                          float OAA_Selection, float OAA_Start_TrkDist, bool Apply_Bank_Angle,
                          float GEarth_Elevation_Exaggeration) {
  Open_Text_File(Listing_Unit, "DATAVALIDATION.txt", false);

  // Banner block: the console's banner, then a dash line.
  Write_Program_Banner(Listing_Unit, Program_Version);
  Write_Free_Format_Line(Listing_Unit, {Dashes_36});

  // Title block.
  const std::size_t name_length =
      Run_Name_Length <= 0 ? 0
      : Run_Name_Length >= 80 ? 80
                              : static_cast<std::size_t>(Run_Name_Length);
  Output_Record(Listing_Unit).skip(1).text("DATAVALIDATION file").write();
  Output_Record(Listing_Unit).skip(1).text("Run ID name: ")
      .text(Run_Name.whole().substr(0, name_length)).write();
  Write_Free_Format_Line(Listing_Unit, {Dashes_36});
  for (int k = 0; k < 3; ++k) Write_Free_Format_Line(Listing_Unit, {});
  Output_Record(Listing_Unit).skip(1).text("Read Input-Options").write();
  Output_Record(Listing_Unit).skip(1).text("------------------").write();

  Write_Option_Echo(RefZero_Elevation, Initial_GrossToNet_Margin, GrossToNet_Gradient_Decrement,
                    Decrement_Start_TrkDist, Allow_Negative_NET_Gradients,
                    Obstacle_Clearance_from_NET, OAA_Selection, OAA_Start_TrkDist,
                    Apply_Bank_Angle, GEarth_Elevation_Exaggeration);

  // Outputs block.
  for (int k = 0; k < 3; ++k) Write_Free_Format_Line(Listing_Unit, {});
  Output_Record(Listing_Unit).skip(1).text("Outputs :").write();
  Output_Record(Listing_Unit).skip(1).text("--------").write();

  // The six tables.
  Write_Path_Table("Final GROSS", "    TCrse    Time  KIAS  KTAS BnkAngle", GRS, GRS_Count, true);
  Write_Path_Table("Final NET", "    TCrse    Time  KIAS  KTAS", NET, NET_Count, false);
  Write_Boundary_Table("  OAA  loc     L-lat     L-long", Boundary, 2, 1, 6, 4, 5,
                       Table_Rows(1, OAA_Count));

  // The edge tables' rows by OAA type: ICAO sets no 300 ft edges but lists
  // row 1; FAA 300ft and BCOP have no growing splay.
  const Rows rows_300ft = OAA_Type_ICAO ? Table_Rows(1, 1) : Table_Rows(1, N300);
  const Rows rows_splay = OAA_Type_AC120_91 ? Table_Rows(N300 - 1, I3000)
                          : OAA_Type_ICAO   ? Table_Rows(1, I3000)
                                            : Rows{1, 0};
  const Rows rows_3000ft = Table_Rows(I3000 - 1, NET_Count);
  Write_Boundary_Table(" 300ft loc     L-lat     L-long", SPLAY, 8, 9, 1, 6, 7, rows_300ft);
  Write_Boundary_Table(" splay loc     L-lat     L-long", SPLAY, 4, 5, 1, 2, 3, rows_splay);
  Write_Boundary_Table("3000ft loc     L-lat     L-long", SPLAY, 12, 13, 1, 10, 11, rows_3000ft);
}
