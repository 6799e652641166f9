// Geodesy and line helpers: Offset_LatLong with its rounding points and its
// worked examples, Intersect_Lines with its vertical and parallel lines, and
// the two turn helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "path/oaa_geodesy.hpp"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct LatLong {
  float lat2, long2, lat1, long1;
};

LatLong Offset(float lat0, float long0, float bearing, float along, float across) {
  LatLong r{};
  Offset_LatLong(lat0, long0, bearing, along, across, r.lat2, r.long2, r.lat1, r.long1);
  return r;
}

// The move written out with its rounding points: the float pi widened to
// double, the trigonometry and the products in double, each product
// rounded to float, the divisions by the float 6076.1157 and by 60 and the
// sums in float; the minute of longitude in double, rounded at the end.
double Rad(float x) { return (static_cast<double>(x) * static_cast<double>(3.14159265f)) / 180.0; }
float Minute_Of_Longitude(float lat) {
  const double s = std::sin(Rad(lat));
  const double c = std::cos(Rad(lat));
  return static_cast<float>((((std::acos(s * s + c * c * std::cos(2.9088823193142616E-4)) * 180.0) /
                              static_cast<double>(3.14159265f)) *
                             60.0) *
                            static_cast<double>(6076.1157f));
}
LatLong Offset_By_Hand(float lat0, float long0, float bearing, float along, float across) {
  const float cross = bearing > 270.0f ? bearing - 270.0f : bearing + 90.0f;
  LatLong r{};
  r.lat1 = lat0 +
           (static_cast<float>(static_cast<double>(along) * std::cos(Rad(bearing))) / 6076.1157f) /
               60.0f;
  r.long1 = long0 + (static_cast<float>(static_cast<double>(along) * std::sin(Rad(bearing))) /
                     Minute_Of_Longitude(r.lat1)) /
                        60.0f;
  r.lat2 =
      r.lat1 +
      (static_cast<float>(static_cast<double>(across) * std::cos(Rad(cross))) / 6076.1157f) / 60.0f;
  r.long2 = r.long1 + (static_cast<float>(static_cast<double>(across) * std::sin(Rad(cross))) /
                       Minute_Of_Longitude(r.lat2)) /
                          60.0f;
  return r;
}

// ------------------------------------------------------------ Offset_LatLong

TEST(Offset_LatLong, WorkedExamplesFromLatitude45Longitude10) {
  struct Case {
    float bearing, along, across;
    LatLong expected;  // to seven significant digits
  };
  const Case cases[] = {
      {0.0f, 6076.1157f, 0.0f, {45.01667f, 10.0f, 45.01667f, 10.0f}},
      {90.0f, 6076.1157f, 0.0f, {45.0f, 10.02357f, 45.0f, 10.02357f}},
      {90.0f, -6076.1157f, 0.0f, {45.0f, 9.97643f, 45.0f, 9.97643f}},
      {0.0f, 6076.1157f, 6076.1157f, {45.01667f, 10.02358f, 45.01667f, 10.0f}},
  };
  for (const Case& c : cases) {
    const LatLong r = Offset(45.0f, 10.0f, c.bearing, c.along, c.across);
    SCOPED_TRACE(testing::Message()
                 << "bearing " << c.bearing << " A " << c.along << " C " << c.across);
    EXPECT_NEAR(r.lat2, c.expected.lat2, 0.5e-5f);
    EXPECT_NEAR(r.long2, c.expected.long2, 0.5e-5f);
    EXPECT_NEAR(r.lat1, c.expected.lat1, 0.5e-5f);
    EXPECT_NEAR(r.long1, c.expected.long1, 0.5e-5f);
  }
}

// Every rounding point, bit for bit, over bearings on both sides of 270,
// negative distances, high latitudes and a NaN bearing.
TEST(Offset_LatLong, EveryRoundingPointBitForBit) {
  struct Case {
    float lat0, long0, bearing, along, across;
  };
  const Case cases[] = {
      {45.0f, 10.0f, 0.0f, 6076.1157f, 6076.1157f},
      {47.4321f, 8.5487f, 123.4f, 3000.0f, 0.0f},
      {47.4321f, 8.5487f, 303.4f, -300.0f, 91.5f},
      {-33.9f, 151.2f, 270.0f, 1234.5f, -2000.0f},
      {69.5f, -140.25f, 359.9f, 48000.0f, 3000.0f},
      {0.0f, 0.0f, -10.0f, 25.0f, 7.0f},
      {12.0f, 34.0f, NaN, 100.0f, 100.0f},
      // Each of these tells one rounding point from its easy neighbour:
      // the double pi in place of the widened float pi, the product rounded
      // from float factors, the arc-minute taken as pi / 10800, divisions
      // in double, the along move's minute of longitude at the start.
      {66.70f, -1.83f, 189.7f, -1962.0f, -1022.0f},
      {-32.93f, -38.58f, 241.5f, -2454.0f, -3971.0f},
      {26.60f, 1.00f, 242.3f, 4067.0f, 3972.0f},
      {10.95f, 0.15f, 153.4f, -3277.0f, 4504.0f},
      {66.95f, 80.45f, 164.0f, 4780.0f, -1920.0f},
  };
  for (const Case& c : cases) {
    const LatLong r = Offset(c.lat0, c.long0, c.bearing, c.along, c.across);
    const LatLong e = Offset_By_Hand(c.lat0, c.long0, c.bearing, c.along, c.across);
    SCOPED_TRACE(testing::Message()
                 << "from " << c.lat0 << " " << c.long0 << " bearing " << c.bearing);
    EXPECT_EQ(std::isnan(e.lat2), std::isnan(r.lat2));
    if (std::isnan(e.lat2)) continue;
    EXPECT_EQ(r.lat2, e.lat2);
    EXPECT_EQ(r.long2, e.long2);
    EXPECT_EQ(r.lat1, e.lat1);
    EXPECT_EQ(r.long1, e.long1);
  }
}

// At the equator one minute of longitude is 6076.1162 ft, a little more
// than a nautical mile, because the arc-minute is a little larger than
// pi / 10800: a nautical mile east moves by a little less than 1/60 degree.
TEST(Offset_LatLong, MinuteOfLongitudeAtTheEquatorIsALittleLongerThanAMile) {
  EXPECT_EQ(Minute_Of_Longitude(0.0f), 6076.1162f);
  const LatLong r = Offset(0.0f, 0.0f, 90.0f, 6076.1157f, 0.0f);
  EXPECT_EQ(r.long1, (6076.1157f / 6076.1162f) / 60.0f);
  EXPECT_LT(r.long1, 1.0f / 60.0f);
}

// The cross bearing is the bearing turned right: 270 gives 360 (due
// north), 300 gives 30 and -10 gives 80.
TEST(Offset_LatLong, CrossBearingTurnsRight) {
  struct Case {
    float bearing, cross;
  };
  for (const Case& c : {Case{270.0f, 360.0f}, Case{300.0f, 30.0f}, Case{-10.0f, 80.0f}}) {
    const LatLong across = Offset(30.0f, 20.0f, c.bearing, 0.0f, 5000.0f);
    const LatLong along = Offset(30.0f, 20.0f, c.cross, 5000.0f, 0.0f);
    EXPECT_EQ(across.lat2, along.lat2) << c.bearing;
    EXPECT_EQ(across.long2, along.long2) << c.bearing;
  }
}

TEST(Offset_LatLong, ZeroDistancesKeepThePoint) {
  const LatLong none = Offset(51.5f, -0.12f, 77.0f, 0.0f, 0.0f);
  EXPECT_EQ(none.lat1, 51.5f);
  EXPECT_EQ(none.long1, -0.12f);
  EXPECT_EQ(none.lat2, 51.5f);
  EXPECT_EQ(none.long2, -0.12f);

  const LatLong along_only = Offset(51.5f, -0.12f, 77.0f, 2500.0f, 0.0f);
  EXPECT_EQ(along_only.lat2, along_only.lat1);
  EXPECT_EQ(along_only.long2, along_only.long1);
  EXPECT_NE(along_only.long1, -0.12f);
}

// Nothing wraps a longitude beyond 180.
TEST(Offset_LatLong, LongitudeIsNotWrapped) {
  const LatLong r = Offset(0.0f, 179.99f, 90.0f, 6076.1157f, 0.0f);
  EXPECT_GT(r.long2, 180.0f);
}

// ----------------------------------------------------------- Intersect_Lines

struct Point {
  float x, y;
};

Point Intersect(float x1a, float y1a, float x1b, float y1b, float x2a, float y2a, float x2b,
                float y2b) {
  Point p{};
  Intersect_Lines(x1a, y1a, x1b, y1b, x2a, y2a, x2b, y2b, p.x, p.y);
  return p;
}

TEST(Intersect_Lines, CrossingLines) {
  // y = x and y = 2 - x cross at (1, 1).
  const Point p = Intersect(0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 2.0f, 2.0f, 0.0f);
  EXPECT_EQ(p.x, 1.0f);
  EXPECT_EQ(p.y, 1.0f);
}

// The right 300 ft and growing edge lines through two rows 1000 ft apart of
// a leg flown north from 45 N 10 E (AC 120-91, half-width 279 ft and
// 341.5 ft): in longitude and latitude both are nearly vertical, the 300 ft
// line one float step wide over the 1000 ft.  The crossing lies at the
// fraction 0.33597 of the way from its first point to its second (the seam
// at 3336 ft), at 10.00116380 E, 45.00914979 N in exact arithmetic on the
// same float points.  The steps and fraction give it within a foot and
// bit for bit as below; a slope and intercept would cancel near 30000
// degrees in float and put it some 490 ft before the first point.
TEST(Intersect_Lines, NearlyVerticalLinesCrossInsideTheirSegment) {
  const float x1a = 0x1.400988p+3f, y1a = 0x1.6810dap+5f;
  const float x1b = 0x1.40098ap+3f, y1b = 0x1.681678p+5f;
  const float x2a = 0x1.4008dep+3f, y2a = 0x1.6810dap+5f;
  const float x2b = 0x1.400adap+3f, y2b = 0x1.681678p+5f;
  const Point p = Intersect(x1a, y1a, x1b, y1b, x2a, y2a, x2b, y2b);
  EXPECT_EQ(p.x, 0x1.400988p+3f);
  EXPECT_EQ(p.y, 0x1.6812bep+5f);

  const float fraction = (p.y - y1a) / (y1b - y1a);
  EXPECT_NEAR(fraction, 0.33597f, 0.002f);  // 2 ft of the 1000
  // Feet per degree: of latitude 60 x 6076.1157, of longitude at 45 N that
  // times cos 45.
  EXPECT_NEAR(p.y, 45.00914979, 1.0 / 364567.0);
  EXPECT_NEAR(p.x, 10.00116380, 1.0 / 257787.0);
}

TEST(Intersect_Lines, AVerticalLineGivesItsOwnXExactly) {
  // Line 1 vertical at x = 10.003, line 2 through (10, 45) and (10.01, 45.01).
  const Point p1 = Intersect(10.003f, 44.0f, 10.003f, 46.0f, 10.0f, 45.0f, 10.01f, 45.01f);
  EXPECT_EQ(p1.x, 10.003f);
  const float s2 = (45.0f - 45.01f) / (10.0f - 10.01f);
  EXPECT_EQ(p1.y, 45.01f + (10.003f - 10.01f) * s2);

  // The same with the vertical line as line 2.
  const Point p2 = Intersect(10.0f, 45.0f, 10.01f, 45.01f, 10.003f, 44.0f, 10.003f, 46.0f);
  EXPECT_EQ(p2.x, 10.003f);
  EXPECT_EQ(p2.y, 45.01f + (10.003f - 10.01f) * s2);
}

TEST(Intersect_Lines, BothVerticalGiveLine2sXAndNoFiniteY) {
  const Point p = Intersect(1.0f, 0.0f, 1.0f, 5.0f, 3.0f, 0.0f, 3.0f, 5.0f);
  EXPECT_EQ(p.x, 3.0f);
  EXPECT_FALSE(std::isfinite(p.y));
}

TEST(Intersect_Lines, ParallelAndCoincidentLinesAreNotFinite) {
  const Point parallel = Intersect(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 2.0f);
  EXPECT_TRUE(std::isinf(parallel.x));
  EXPECT_FALSE(std::isfinite(parallel.y));
  const Point same = Intersect(0.0f, 0.0f, 1.0f, 1.0f, 2.0f, 2.0f, 3.0f, 3.0f);
  EXPECT_TRUE(std::isnan(same.x));
  EXPECT_TRUE(std::isnan(same.y));
}

// A NaN difference is not zero: the general crossing stands.
TEST(Intersect_Lines, ANaNDifferenceIsNotVertical) {
  const Point p = Intersect(NaN, 0.0f, 1.0f, 1.0f, 0.0f, 2.0f, 2.0f, 0.0f);
  EXPECT_TRUE(std::isnan(p.x));
}

// -------------------------------------------------------------- turn helpers

TEST(Turn_Helpers, WorkedExamples) {
  float radians = 0.0f, degrees = 0.0f;
  Bank_Angle_from_Turn_Radius(2000.0f, 200.0f, radians, degrees);
  EXPECT_NEAR(radians, 0.55616f, 0.5e-5f);
  EXPECT_NEAR(degrees, 31.866f, 0.5e-3f);
  EXPECT_EQ(degrees, (radians * 180.0f) / 3.14159265f);

  float R = 0.0f;
  Turn_Radius_from_Bank_Angle(R, 200.0f, radians, 30.0f);
  EXPECT_EQ(radians, (30.0f * 3.14159265f) / 180.0f);
  EXPECT_NEAR(R, 2153.35f, 0.005f);
}

TEST(Turn_Helpers, LevelWingsAndZeroRadius) {
  float radians = 0.0f, degrees = 0.0f, R = 0.0f;
  Turn_Radius_from_Bank_Angle(R, 200.0f, radians, 0.0f);
  EXPECT_TRUE(std::isinf(R));
  Bank_Angle_from_Turn_Radius(0.0f, 200.0f, radians, degrees);
  EXPECT_NEAR(degrees, 90.0f, 1e-5f);
}

}  // namespace
