# Turns each text file of INPUTS (a comma-separated list) into a std::string_view constant of the
# program, named Text_<file name without extension>, in the file OUTPUT.
# The bytes are copied exactly as they stand in the source tree.
string(REPLACE "," ";" INPUTS "${INPUTS}")
set(out "// Generated from inputs/texts at build time; do not edit.\n")
string(APPEND out "#include <string_view>\n\nnamespace texts {\n")
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME_WE)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND out "static constexpr char Bytes_${name}[] = {${bytes} '\\0'};\n")
  string(APPEND out "extern const std::string_view Text_${name}{Bytes_${name}, ${byte_count}};\n")
endforeach()
string(APPEND out "}\n")
file(WRITE ${OUTPUT} "${out}")
