// make_clinp: writes a GROSS flight path in the comma-separated form of the
// climb-out performance program's report export, as `clinp.txt` expects it.
//
//   make_clinp POINTS [--end-marker]  > clinp.txt
//
// The path is one engine-out departure, the same whatever the number of
// points (at least 50): the points are spread over it at uneven time steps.
//   - brake release at rest, then the ground roll to lift-off at 150 kt;
//   - the climb at 150 kt IAS and 2.6 % to 1000 ft above the reference zero,
//     with a right turn of 20 degrees bank from heading 340 through north to
//     030 once above 400 ft;
//   - the acceleration at 0.3 % from 150 to 210 kt IAS: with the 0.8 %
//     gradient decrement its NET steps descend, and the program levels and
//     lengthens them;
//   - the final climb at 210 kt IAS and 1.6 %, with a left turn of 15 degrees
//     bank (written negative) from 030 back through north to 350.
// The splay edges lie at a half-width of 300 ft from lift-off on, growing by
// one eighth of the distance flown to 3000 ft.
//
// A header line comes first, as the export writes it; with --end-marker
// the file ends with the program's end-marker line, so that POINTS 10998
// makes a file of exactly 11000 lines.  Lines end with CR LF.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Feet_Per_Knot_Second = 1.68781;  // 1 kt in ft/s
constexpr double Earth_Radius_Ft = 20902231.0;    // mean radius
constexpr double G = 32.174;                      // ft/s^2

// The brake-release point: a runway end of heading 340.
constexpr double Start_Lat = 47.4295;
constexpr double Start_Long = -122.3077;
constexpr double Runway_Heading = 340.0;

constexpr double Liftoff_Kt = 150.0;
constexpr double Accel_Height = 1000.0;  // ft above the reference zero
constexpr double Final_Kt = 210.0;
constexpr double Total_Time = 560.0;     // s

// The state of the aircraft along the path.
struct State {
  double time = 0.0;      // s from brake release
  double height = 0.0;    // ft above the reference zero
  double trkdist = 0.0;   // ft along the ground track
  double lat = Start_Lat;
  double lon = Start_Long;
  double heading = Runway_Heading;  // degrees true, 0 to 360
  double ias = 0.0;       // kt
  double bank = 0.0;      // degrees, plus to the right
  bool airborne = false;
  int turns_done = 0;     // 0 before the right turn, 1 after it, 2 after both
};

// True airspeed from indicated airspeed: about 1.5 % more per 1000 ft (the
// reference zero lies at 100 ft).
double Tas_Kt(double ias, double height) { return ias * (1.0 + 0.015 * (height + 100.0) / 1000.0); }

double Normal_Heading(double h) {
  while (h >= 360.0) h -= 360.0;
  while (h < 0.0) h += 360.0;
  return h;
}

// Signed difference b - a of two headings, -180 to 180.
double Heading_Difference(double a, double b) {
  double d = b - a;
  while (d > 180.0) d -= 360.0;
  while (d < -180.0) d += 360.0;
  return d;
}

// A point moved by `distance` ft on `bearing` degrees (on a sphere, for the
// short distances of one step and of the splay).
void Move(double& lat, double& lon, double bearing, double distance) {
  const double b = bearing * Pi / 180.0;
  const double dlat = distance * std::cos(b) / Earth_Radius_Ft;
  const double dlon = distance * std::sin(b) / (Earth_Radius_Ft * std::cos(lat * Pi / 180.0));
  lat += dlat * 180.0 / Pi;
  lon += dlon * 180.0 / Pi;
}

// One step of `dt` seconds.
void Advance(State& s, double dt) {
  // Speed and climb gradient of the segment the aircraft is in.
  double accel = 0.0;  // kt/s of IAS
  double gradient = 0.0;
  if (!s.airborne) {
    accel = 3.3;  // about 5.6 ft/s^2
  } else if (s.height < Accel_Height) {
    gradient = 0.026;
  } else if (s.ias < Final_Kt) {
    accel = 1.05;
    gradient = 0.003;
  } else {
    gradient = 0.016;
  }

  // The turns: the right one in the climb, the left one in the final climb.
  if (s.airborne && s.turns_done == 0 && s.height > 400.0) s.bank = 20.0;
  if (s.turns_done == 1 && s.ias >= Final_Kt && s.height > 1400.0) s.bank = -15.0;

  const double tas = Tas_Kt(s.ias, s.height) * Feet_Per_Knot_Second;  // ft/s
  const double distance = tas * dt;
  // Rate of turn, degrees per second: g tan(bank) / V.
  double turn = 0.0;
  if (s.bank != 0.0 && tas > 1.0) turn = G * std::tan(s.bank * Pi / 180.0) / tas * 180.0 / Pi;
  const double mid_heading = s.heading + 0.5 * turn * dt;
  Move(s.lat, s.lon, mid_heading, distance);
  s.heading = Normal_Heading(s.heading + turn * dt);
  s.trkdist += distance;
  s.height += gradient * distance;
  if (s.airborne && s.height > Accel_Height && gradient == 0.026) s.height = Accel_Height;
  s.ias += accel * dt;
  if (s.airborne && s.ias > Final_Kt) s.ias = Final_Kt;
  if (!s.airborne && s.ias >= Liftoff_Kt) {
    s.ias = Liftoff_Kt;
    s.airborne = true;
  }
  s.time += dt;

  // The turns end on their headings.
  if (s.bank > 0.0 && Heading_Difference(30.0, s.heading) >= 0.0 &&
      Heading_Difference(30.0, s.heading) < 90.0) {
    s.bank = 0.0;
    s.heading = 30.0;
    s.turns_done = 1;
  }
  if (s.bank < 0.0 && Heading_Difference(350.0, s.heading) <= 0.0) {
    s.bank = 0.0;
    s.heading = 350.0;
    s.turns_done = 2;
  }
}

// The splay half-width at a track distance, ft.
double Splay_Half_Width(double trkdist, double liftoff_trkdist) {
  const double grown = 300.0 + 0.125 * (trkdist - liftoff_trkdist);
  if (trkdist < liftoff_trkdist || grown < 300.0) return 300.0;
  return grown < 3000.0 ? grown : 3000.0;
}

// A small fixed pseudo-random sequence in [0, 1), for the uneven steps.
double Next_Uniform(unsigned& seed) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<double>((seed >> 8) & 0xFFFFu) / 65536.0;
}

void Write_Line(const char* text) { std::fputs(text, stdout); std::fputs("\r\n", stdout); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::atoi(argv[1]) < 50) {
    std::fprintf(stderr, "usage: make_clinp POINTS [--end-marker]   (POINTS at least 50)\n");
    return 2;
  }
  const int points = std::atoi(argv[1]);
  const bool end_marker = argc > 2 && std::strcmp(argv[2], "--end-marker") == 0;

  // The uneven time steps, scaled so that the last point lands at the end of
  // the departure.
  unsigned seed = 20261215u;
  double weights_sum = 0.0;
  for (int k = 1; k < points; ++k) weights_sum += 0.5 + Next_Uniform(seed);
  seed = 20261215u;

  Write_Line("FP point counter,Hg change from REF0,Grnd trk dist from REF0,Latitude (deg/min.xxx),"
             "Longitude (deg/min.xxx),True heading,Time from IPFP,Indicated Airspeed (IAS),"
             "True Airspeed (TAS),Lat-Left Splay(deg.xxx),Long-Left Splay(deg.xxx),"
             "Lat-Right Splay(deg.xxx),Long-Right Splay(deg.xxx),Bank Angle");

  State s;
  double liftoff_trkdist = -1.0;
  for (int k = 1; k <= points; ++k) {
    if (k > 1) {
      // Small sub-steps keep the integration smooth however far apart the
      // written points are.
      const double dt = (0.5 + Next_Uniform(seed)) * Total_Time / weights_sum;
      const int substeps = static_cast<int>(std::ceil(dt / 0.05));
      for (int j = 0; j < substeps; ++j) {
        const bool was_airborne = s.airborne;
        Advance(s, dt / substeps);
        if (!was_airborne && s.airborne) liftoff_trkdist = s.trkdist;
      }
    }
    const double half = Splay_Half_Width(s.trkdist, liftoff_trkdist < 0.0 ? 1e30 : liftoff_trkdist);
    double left_lat = s.lat, left_lon = s.lon, right_lat = s.lat, right_lon = s.lon;
    Move(left_lat, left_lon, s.heading - 90.0, half);
    Move(right_lat, right_lon, s.heading + 90.0, half);
    char line[400];
    std::snprintf(line, sizeof line,
                  " %d, %.1f, %.1f,%.7f,%.7f, %.2f, %.2f, %.1f, %.1f,%.5f,%.5f,%.5f,%.5f, %.1f", k,
                  s.height, s.trkdist, s.lat, s.lon, s.heading, s.time, s.ias,
                  Tas_Kt(s.ias, s.height), left_lat, left_lon, right_lat, right_lon, s.bank);
    Write_Line(line);
  }
  if (end_marker) Write_Line(" FILE-END ");
  std::fprintf(stderr, "make_clinp: %d points, lift-off at %.0f ft track distance\n", points,
               liftoff_trkdist);
  return 0;
}
