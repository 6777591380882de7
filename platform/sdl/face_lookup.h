// face_lookup.h: the font files that stand in for a font name and style, best first. Linux asks
// fontconfig (with the program's own alias rules); Windows and the browser have no fontconfig
// and take the same faces from the files shipped with the program (shipped_fonts.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace frost {

// One face as the lookup describes it.
struct FontFace {
  std::string file;  // UTF-8
  int index = 0;     // face number inside the file
  std::string family;
  bool bold = false;    // the face itself is bold (no need to embolden it)
  bool italic = false;  // the face itself slants
};

class FaceLookup {
 public:
  // Throws FontError (font_library.h) when the lookup cannot be set up.
  FaceLookup();
  ~FaceLookup();
  FaceLookup(const FaceLookup&) = delete;
  FaceLookup& operator=(const FaceLookup&) = delete;

  // Starts setting up what the first lookup made will need (fontconfig reads the system's
  // configuration and font cache), on a thread of its own; that lookup then waits for it and
  // fails as it would have by itself. Safe from any thread; nothing to do without fontconfig.
  static void prepare();

  // At most `most` faces for the name and style (fsBold, fsItalic), best first; may be empty.
  std::vector<FontFace> nearest(const std::string& name, std::uint8_t style, int most);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace frost
