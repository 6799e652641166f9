// Geodesy and line helpers of the OAA construction: placing a point at
// distances in feet from a latitude and longitude, intersecting two straight
// lines in the plane, and the bank angle / radius relation of a level turn.
// None of them keeps state or reads a table.
#pragma once

// Offset_LatLong: moves a point along a bearing, then at right angles to it.
//   lat0, long0   start point (decimal degrees, north and east positive)
//   bearing       degrees clockwise from true north
//   along         feet along the bearing (negative: the other way)
//   across        feet along bearing + 90 degrees (to the right; negative: left)
//   lat2, long2   the point after both moves
//   lat1, long1   the point after the along move only
void Offset_LatLong(float lat0, float long0, float bearing, float along, float across, float& lat2,
                    float& long2, float& lat1, float& long1);

// Intersect_Lines: the intersection (x, y) of line 1 through (x1a, y1a) and
// (x1b, y1b) with line 2 through (x2a, y2a) and (x2b, y2b).
void Intersect_Lines(float x1a, float y1a, float x1b, float y1b, float x2a, float y2a, float x2b,
                     float y2b, float& x, float& y);

// Bank_Angle_from_Turn_Radius: the bank angle of a level turn of radius R
// (ft) at speed V (ft/s), in radians and in degrees.
void Bank_Angle_from_Turn_Radius(float R, float V, float& bank_radians, float& bank_degrees);

// Turn_Radius_from_Bank_Angle: the radius R (ft) of a level turn at speed V
// (ft/s) and bank angle bank_degrees; also gives the angle in radians.
void Turn_Radius_from_Bank_Angle(float& R, float V, float& bank_radians, float bank_degrees);
