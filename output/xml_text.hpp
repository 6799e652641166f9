// Character content of the KML documents: a text placed into an XML element
// must not hold the markup characters themselves.
#pragma once

#include <string_view>

#include "run/text_records.hpp"

// XML_Escaped_Text: places `text` at the record's cursor as XML character
// content.
//
// Given: record, the line being built; text, the characters to place (the
//        KML file name, written whole with its trailing blanks).
// Places: every character as it stands, except "&", "<" and ">", which are
//         placed as "&amp;", "&lt;" and "&gt;"; so a run name that holds them
//         still gives a well-formed document.  Returns the record.
// Notes: the text is placed in pieces between the markup characters, with
//        nothing copied or allocated.
Output_Record& XML_Escaped_Text(Output_Record& record, std::string_view text);
