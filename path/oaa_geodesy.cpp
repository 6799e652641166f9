// Geodesy and line helpers of the OAA construction.  Offset_LatLong works
// on a sphere whose minute of great circle is one nautical mile; its
// trigonometry and products are double precision, each rounded to float at
// a fixed point, its divisions and additions float.  The other three work
// in float throughout.
#include "path/oaa_geodesy.hpp"

#include <cmath>

namespace {

// Feet in one nautical mile, the length of one minute of latitude and of
// one minute of great circle: the float nearest 6076.1157, exactly
// 6076.11572265625.
constexpr float Feet_Per_Minute = 6076.1157f;

// Pi as a float, exactly 3.1415927410125732421875; Offset_LatLong uses this
// same value widened to double, not the double pi.
constexpr float Pi_Float = 3.14159265358979f;
constexpr double Pi_Widened = static_cast<double>(Pi_Float);

// One minute of arc in radians: the float 1/60 times the float pi, divided
// by 180, in double.  Slightly more than pi/10800, so that a minute of
// longitude at the equator comes out a little longer than a nautical mile.
constexpr double Arc_Minute = 2.9088823193142616E-4;
static_assert(Arc_Minute == (static_cast<double>(1.0f / 60.0f) * Pi_Widened) / 180.0);

// g in ft/s^2 for the two turn helpers, exactly 32.17404937744140625.
constexpr float Gravity = 32.17405f;

// Radians
//   degrees  an angle in degrees
// Returns (degrees widened * pi) / 180 in double, pi the widened float pi.
double Radians(float degrees) { return (static_cast<double>(degrees) * Pi_Widened) / 180.0; }

// Feet_Per_Minute_Of_Longitude
//   latitude  decimal degrees
// Returns the great-circle distance in feet between two points at this
// latitude one minute of longitude apart (spherical law of cosines), in
// double and rounded to float at the end.
float Feet_Per_Minute_Of_Longitude(float latitude) {
  const double s = std::sin(Radians(latitude));
  const double c = std::cos(Radians(latitude));
  const double arc = std::acos(s * s + c * c * std::cos(Arc_Minute));
  return static_cast<float>((((arc * 180.0) / Pi_Widened) * 60.0) *
                            static_cast<double>(Feet_Per_Minute));
}

// Product_Rounded
//   distance  feet
//   factor    a double sine or cosine
// Returns distance * factor formed in double and rounded to float.
float Product_Rounded(float distance, double factor) {
  return static_cast<float>(static_cast<double>(distance) * factor);
}

}  // namespace

// Offset_LatLong
//   lat0, long0   start point (decimal degrees, north and east positive)
//   bearing       degrees clockwise from true north
//   along         feet along the bearing (negative: the other way)
//   across        feet along bearing + 90 degrees (to the right; negative: left)
//   lat2, long2   set: the point after both moves
//   lat1, long1   set: the point after the along move only
// Notes:
//   - Each move goes first north-south, in minutes of latitude of one
//     nautical mile, then east-west, in minutes of longitude measured at
//     the latitude reached by that move.
//   - Nothing wraps a longitude beyond +-180 or limits a latitude beyond
//     +-90: the results are returned as computed.
void Offset_LatLong(float lat0, float long0, float bearing, float along, float across, float& lat2,
                    float& long2, float& lat1, float& long1) {
  // 1. Cross bearing, the bearing turned 90 degrees right; a bearing of
  // exactly 270 gives 360, and a NaN takes the second branch.
  const float cross_bearing = bearing > 270.0f ? bearing - 270.0f : bearing + 90.0f;

  const double along_radians = Radians(bearing);
  const double across_radians = Radians(cross_bearing);

  // 2. Along move: latitude first, then longitude at the new latitude.
  const float lat_after_along =
      lat0 + (Product_Rounded(along, std::cos(along_radians)) / Feet_Per_Minute) / 60.0f;
  const float long_after_along = long0 + (Product_Rounded(along, std::sin(along_radians)) /
                                          Feet_Per_Minute_Of_Longitude(lat_after_along)) /
                                             60.0f;

  // 3. Across move from there, in the same way.
  const float lat_after_both =
      lat_after_along +
      (Product_Rounded(across, std::cos(across_radians)) / Feet_Per_Minute) / 60.0f;
  const float long_after_both =
      long_after_along + (Product_Rounded(across, std::sin(across_radians)) /
                          Feet_Per_Minute_Of_Longitude(lat_after_both)) /
                             60.0f;

  lat1 = lat_after_along;
  long1 = long_after_along;
  lat2 = lat_after_both;
  long2 = long_after_both;
}

// Intersect_Lines
//   x1a, y1a, x1b, y1b   two points of line 1
//   x2a, y2a, x2b, y2b   two points of line 2
//   x, y                 set: the intersection
// The crossing is found as the fraction u of the way from point a to point
// b of line 1, by the cross products of the two lines' steps and of the
// step between their first points; then a vertical line (x difference
// exactly zero) takes its own x instead, line 2 tested after line 1, so
// that with both vertical x is x2a and y is not finite.
// Notes:
//   - The OAA's edge lines are given in longitude and latitude; on a leg
//     flown north or south they are nearly vertical there.  A slope and
//     intercept would then cancel thousands of degrees in float and put the
//     crossing hundreds of feet off; the steps and the fraction keep every
//     term of the size of the lines themselves.
//   - The slopes serve only the vertical cases, as before.
//   - A NaN difference is not zero.
//   - Parallel lines are not tested for: the cross product of the steps is
//     zero and x and y come out infinite, or NaN when the lines coincide.
void Intersect_Lines(float x1a, float y1a, float x1b, float y1b, float x2a, float y2a, float x2b,
                     float y2b, float& x, float& y) {
  // 1. The steps of the two lines and from the first point of line 1 to
  // the first point of line 2.
  const float d1x = x1b - x1a;
  const float d1y = y1b - y1a;
  const float d2x = x2b - x2a;
  const float d2y = y2b - y2a;
  const float ex = x2a - x1a;
  const float ey = y2a - y1a;

  // 2. The fraction along line 1 at which line 2 crosses it.
  const float numerator = ex * d2y - ey * d2x;
  const float denominator = d1x * d2y - d1y * d2x;
  const float u = numerator / denominator;

  // 3. The crossing.
  x = x1a + u * d1x;
  y = y1a + u * d1y;

  // 4. Line 1 vertical: its x, and y on line 2 by line 2's slope.
  if (x1a - x1b == 0.0f) {
    const float s2 = (y2a - y2b) / (x2a - x2b);
    x = x1a;
    y = y2b + (x1a - x2b) * s2;
  }

  // 5. Line 2 vertical; decides when both are.  Line 1's slope is then
  // not finite, nor is y.
  if (x2a - x2b == 0.0f) {
    const float s1 = (y1a - y1b) / (x1a - x1b);
    x = x2a;
    y = y1b + (x2a - x1b) * s1;
  }
}

// Bank_Angle_from_Turn_Radius
//   R             turn radius (ft)
//   V             speed (ft/s)
//   bank_radians  set: arctan(V^2 / (g R))
//   bank_degrees  set: the same angle in degrees
// A radius of 0 gives the arctangent of an infinity, 90 degrees.
void Bank_Angle_from_Turn_Radius(float R, float V, float& bank_radians, float& bank_degrees) {
  bank_radians = std::atan((V * V) / (Gravity * R));
  bank_degrees = (bank_radians * 180.0f) / Pi_Float;
}

// Turn_Radius_from_Bank_Angle
//   R             set: turn radius (ft), V^2 / (tan(bank) g)
//   V             speed (ft/s)
//   bank_radians  set: the bank angle in radians
//   bank_degrees  the bank angle in degrees
// A bank angle of 0 gives an infinite radius.
void Turn_Radius_from_Bank_Angle(float& R, float V, float& bank_radians, float bank_degrees) {
  bank_radians = (bank_degrees * Pi_Float) / 180.0f;
  R = (V * V) / (std::tan(bank_radians) * Gravity);
}
