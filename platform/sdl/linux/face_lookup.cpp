// linux/face_lookup.cpp: fontconfig picks the faces, with the program's own alias rules.
#include "platform/sdl/face_lookup.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>

#include "platform/widgets/font.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/font_rules.h"

namespace frost {
namespace {

// Reads only the first value of the property; one that is missing or not a string gives an empty
// string. The characters belong to the pattern, so the returned copy is what outlives it.
std::string string_of(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

int int_of(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  if (FcPatternGetInteger(pattern, object, 0, &value) != FcResultMatch) return fallback;
  return value;
}

// The configuration with the program's own rules, or null when fontconfig cannot set one up.
FcConfig* load_config() {
  // FcInitLoadConfig reads the system's configuration without scanning fonts, hence the
  // FcConfigBuildFonts below. If it fails, an empty configuration carries the program's rules
  // alone.
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) config = FcConfigCreate();
  if (config == nullptr ||
      !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue) ||
      !FcConfigBuildFonts(config)) {
    if (config != nullptr) FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

// One configuration made ahead, taken by the first lookup made after prepare().
std::mutex prepared_mutex;
std::future<FcConfig*> prepared;

}  // namespace

struct FaceLookup::State {
  FcConfig* config = nullptr;
};

// Calls made while a load is still waiting to be taken start no second one. The async policy makes
// loading begin on another thread now, not at the first get().
void FaceLookup::prepare() {
  const std::lock_guard lock(prepared_mutex);
  if (!prepared.valid()) prepared = std::async(std::launch::async, load_config);
}

FaceLookup::FaceLookup() : state_(std::make_unique<State>()) {
  std::future<FcConfig*> ahead;
  {
    // The lock covers only the move, so waiting for the load never holds up prepare(). The move
    // also leaves `prepared` invalid: a second lookup loads its own configuration, and each
    // destructor destroys a different one.
    const std::lock_guard lock(prepared_mutex);
    ahead = std::move(prepared);
  }
  FcConfig* config = ahead.valid() ? ahead.get() : load_config();
  // Throwing here means the destructor does not run, so it never sees a null configuration.
  if (config == nullptr) throw FontError("cannot set up fontconfig");
  state_->config = config;
}

FaceLookup::~FaceLookup() { FcConfigDestroy(state_->config); }

// Lists at most `most` faces, the closest first; zero or less gives an empty list.
std::vector<FontFace> FaceLookup::nearest(const std::string& name, std::uint8_t style, int most) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before the sort: the first applies the alias rules to the
  // requested family, the second fills in properties still unset.
  FcConfigSubstitute(state_->config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse keeps faces that add no new characters to those ahead of them.
  FcFontSet* sorted = FcFontSort(state_->config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);

  std::vector<FontFace> list;
  for (int i = 0; sorted != nullptr && i < sorted->nfont && static_cast<int>(list.size()) < most; ++i) {
    FcPattern* font = sorted->fonts[i];
    FontFace face;
    face.file = string_of(font, FC_FILE);
    // A skipped face does not count towards `most`.
    if (face.file.empty()) continue;
    face.index = int_of(font, FC_INDEX, 0);
    face.family = string_of(font, FC_FAMILY);
    // Demibold already counts as bold, and below any slant but roman, oblique included, counts as
    // italic.
    face.bold = int_of(font, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    face.italic = int_of(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    list.push_back(std::move(face));
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  return list;
}

}  // namespace frost
