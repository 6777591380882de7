// picture_store_fetched.cpp: the page's stored pictures, files of their own beside the page
// (pictures/NAME.bmp), fetched while it runs in the order the screens need them
// (platform/web/late_files.js). Each control holds its picture from the window's creation,
// at its size; the first look at its pixels waits for the file and decodes it once.
//
// The page links this in place of picture_store.cpp (cmake/web_page.cmake), so the pictures
// stay out of its module; the sizes come from the build (picture_sizes.h).
#include "assets/picture_store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "assets/picture_sizes.h"

namespace frost {
namespace {

class FetchedPicture final : public LatePixels {
 public:
  FetchedPicture(const BitmapReader& reader, std::string path) : reader_(reader), path_(std::move(path)) {}

  // The page's reader waits for a file on its way; one that never comes ends the page (its
  // load-failure message) while this waits.
  const TBitmap& arrived() const override {
    if (!picture_) picture_ = reader_.load_file(path_);
    return *picture_;
  }

 private:
  const BitmapReader& reader_;  // the application's, which outlives the form
  std::string path_;
  mutable std::optional<TBitmap> picture_;
};

// Taken as the program starts, in the folder the page plays in: a replay that carries its
// starting table moves to a scratch folder of its own before it builds its window, and still
// finds the pictures where the page puts them.
const std::string kPictureFolder = std::filesystem::current_path().string() + "/pictures/";

}  // namespace

TBitmap stored_picture(const BitmapReader& reader, std::string_view name) {
  const std::optional<PictureSize> size = fetched_picture_size(name);
  if (!size) throw std::logic_error("the page has no picture named " + std::string(name));
  return TBitmap::Later(size->width, size->height,
                        std::make_shared<FetchedPicture>(reader, kPictureFolder + std::string(name) + ".bmp"));
}

std::vector<std::string> stored_picture_names() { return fetched_picture_names(); }

}  // namespace frost
