// shipped_fonts.h: the font files a Windows build ships in fonts\ beside the program: the faces
// fontconfig picks on Linux for the window's fonts (font_rules.h), so text has the same faces,
// sizes and metrics on both systems.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/face_lookup.h"

namespace frost {

struct ShippedFace {
  const char* family;  // the family the window asks for
  std::uint8_t style;  // fsBold | fsItalic as asked
  const char* file;    // in fonts\ beside the program
  const char* face_family;
  bool bold;
  bool italic;
};

// Brush Script has only its one (slanted, medium) face, as on Linux: Z003 stands in for every
// style. A name or style missing here falls back to the window's own font.
inline constexpr std::array<ShippedFace, 7> kShippedFaces{{
    {"MS Sans Serif", 0, "LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    {"MS Sans Serif", 1, "LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    {"MS Sans Serif", 3, "LiberationSans-BoldItalic.ttf", "Liberation Sans", true, true},
    {"Comic Sans MS", 1, "ComicNeue-Bold.otf", "Comic Neue", true, false},
    {"Comic Sans MS", 3, "ComicNeue-BoldItalic.otf", "Comic Neue", true, true},
    {"Brush Script", 0, "Z003-MediumItalic.otf", "Z003", false, true},
    {"Courier", 0, "NimbusMonoPS-Regular.otf", "Nimbus Mono PS", false, false},
}};

// The faces in `folder` for the name and style, as FaceLookup::nearest gives them, where the
// faces come from the shipped files (Windows, the browser).
std::vector<FontFace> nearest_shipped_faces(const std::filesystem::path& folder, const std::string& name,
                                            std::uint8_t style, int most);

}  // namespace frost
