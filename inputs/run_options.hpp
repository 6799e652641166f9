// The ten run options read from fixed columns of Input_Options.txt, and the
// option template Sample_Input_Options.txt.
#pragma once

#include <string_view>

struct Run_Options {
  float RefZero_Elevation = 0.0f;              // line 05, ft
  float Initial_GrossToNet_Margin = 0.0f;      // line 07, ft
  float GrossToNet_Gradient_Decrement = 0.0f;  // line 08, percent
  float Decrement_Start_TrkDist = 0.0f;        // line 12, ft
  float Allow_Negative_Value = 0.0f;           // line 14, becomes Allow_Negative_NET_Gradients
  float Obstacle_Clearance_from_NET = 0.0f;    // line 15, ft
  float OAA_Selection = 0.0f;                  // line 17, 1.0 to 4.0
  float OAA_Start_TrkDist = 0.0f;              // line 22, ft
  float Apply_Bank_Value = 0.0f;               // line 25, becomes Apply_Bank_Angle
  float GEarth_Elevation_Exaggeration = 0.0f;  // line 27
  bool Allow_Negative_NET_Gradients = false;   // line 14 value not equal to 0.0
  bool Apply_Bank_Angle = false;               // line 25 value exactly 1.0
};

// The template's 37 lines, joined from their pieces, without line ends
// (line 01 is Sample_Input_Option_Line(1)).  The validation listing echoes
// lines 01 to 27.
inline constexpr int Sample_Input_Option_Lines = 37;
std::string_view Sample_Input_Option_Line(int line);

// Write_Sample_Input_Options: writes Sample_Input_Options.txt (file number
// 14), the 37-line template, and closes it.
void Write_Sample_Input_Options();

// Read_Input_Options: opens Input_Options.txt as file number 12 (created
// empty when missing; left open to the end of the run), reads the ten
// options from columns 56 to 70 of lines 05, 07, 08, 12, 14, 15, 17, 22, 25
// and 27 and derives the two booleans.  A file shorter than 27 lines ends the
// run with error 24, a field that is no number or overflows with error 64.
Run_Options Read_Input_Options();
