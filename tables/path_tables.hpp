// The run's path tables: fixed-capacity tables of parallel single-precision
// columns, rows and columns numbered from 1 as the rules number them.  They
// are static storage of the whole run, all zero at its start.
#pragma once

#include <array>
#include <cstdint>

// Rows of every table.
inline constexpr int Max_Rows = 11000;

// The value that stands for missing data (the input's splay columns may hold it).
inline constexpr float No_Data_Value = 9.0E20f;

// A table of `Columns` parallel columns of Max_Rows single-precision values.
// at(row, col) takes the 1-based row and column; an index outside the table
// is a programming fault, caught by the checked build.
template <int Columns>
struct Column_Table {
  static constexpr int Column_Count = Columns;

  std::array<std::array<float, Max_Rows>, Columns> column;

  float& at(int row, int col) {
    return column[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
  }
  float at(int row, int col) const {
    return column[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
  }
};

// Path table (GRS_Path, NET_Path): 14 columns
//   1 height above reference zero (ft), 2 ground track distance (ft),
//   3 latitude, 4 longitude (decimal degrees), 5 true heading (degrees),
//   6 time (s), 7 indicated airspeed (kt), 8 true airspeed (kt),
//   9 left splay latitude, 10 left splay longitude,
//   11 right splay latitude, 12 right splay longitude,
//   13 bank angle (degrees, signed by the direction of the heading change),
//   14 never assigned.
using Path_Table = Column_Table<14>;

namespace path_column {
inline constexpr int Height = 1;
inline constexpr int TrkDist = 2;
inline constexpr int Latitude = 3;
inline constexpr int Longitude = 4;
inline constexpr int Heading = 5;
inline constexpr int Time = 6;
inline constexpr int IAS = 7;
inline constexpr int TAS = 8;
inline constexpr int Left_Splay_Lat = 9;
inline constexpr int Left_Splay_Long = 10;
inline constexpr int Right_Splay_Lat = 11;
inline constexpr int Right_Splay_Long = 12;
inline constexpr int Bank_Angle = 13;
}  // namespace path_column

// SPLAY_Segments: per NET_Path row 20 values: 1 altitude (NET height plus
// reference zero, ft), 2/3 right and 4/5 left edge of the growing splay,
// 6/7 right and 8/9 left edge at 300 ft, 10/11 right and 12/13 left edge at
// 3000 ft (latitude, longitude), 14 to 20 never assigned.
using Splay_Table = Column_Table<20>;

// OAA_Boundary: per row 1 left longitude, 2 left latitude, 3 track distance
// (ft), 4 right latitude, 5 right longitude, 6 altitude (ft).
using Boundary_Table = Column_Table<6>;

namespace boundary_column {
inline constexpr int Left_Long = 1;
inline constexpr int Left_Lat = 2;
inline constexpr int TrkDist = 3;  // track distance (ft)
inline constexpr int Right_Lat = 4;
inline constexpr int Right_Long = 5;
inline constexpr int Altitude = 6;  // NET height plus reference zero (ft)
}  // namespace boundary_column

// The run's four tables.
extern Path_Table GRS_Path;
extern Path_Table NET_Path;
extern Splay_Table SPLAY_Segments;
extern Boundary_Table OAA_Boundary;

// Sets every cell of the four tables to zero, as at the start of a run.
void Clear_Path_Tables();
