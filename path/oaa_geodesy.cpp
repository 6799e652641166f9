// Geodesy and line helpers (not yet built).
#include "path/oaa_geodesy.hpp"

void Offset_LatLong(float lat0, float long0, float, float, float, float& lat2, float& long2,
                    float& lat1, float& long1) {
  lat2 = lat1 = lat0;
  long2 = long1 = long0;
}

void Intersect_Lines(float, float, float, float, float, float, float, float, float& x,
                     float& y) {
  x = 0.0f;
  y = 0.0f;
}

void Bank_Angle_from_Turn_Radius(float, float, float& bank_radians, float& bank_degrees) {
  bank_radians = 0.0f;
  bank_degrees = 0.0f;
}

void Turn_Radius_from_Bank_Angle(float& R, float, float& bank_radians, float) {
  R = 0.0f;
  bank_radians = 0.0f;
}
