// main.cpp: the picture tool: draws every stored picture, the icon and the theme pictures.
//
//   frost_picture_tool <pictures folder> <theme folder> <icon png> <icon theme folder>
//
// Writes <pictures folder>/<owner>.bmp for the 24 owners and Icon.bmp, the six theme
// pictures into <theme folder>, the icon as a PNG for desktop launchers, and the launcher
// icon at every theme size as <icon theme folder>/<N>x<N>/apps/frostvale.png.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "icon.h"
#include "intro_scene.h"
#include "launcher_icon.h"
#include "panel_pictures.h"
#include "tiles.h"

namespace {

using frost::pictures::Canvas;

struct StoredPicture {
  std::string owner;
  int width;
  int height;
  std::function<Canvas()> draw;
};

std::vector<StoredPicture> stored_pictures() {
  using namespace frost::pictures;
  // Both full-window pictures come from one scene; draw it once.
  std::shared_future<IntroPictures> intro =
      std::async(std::launch::async, draw_intro_pictures).share();
  std::vector<StoredPicture> pictures = {
      {"Imageback", scene_width, scene_height, [intro] { return intro.get().window_background; }},
      {"Img0", scene_width, scene_height, [intro] { return intro.get().intro_screen; }},
      {"imggameback", 440, 560, draw_playfield_background},
      {"Imagescore", 300, 600, draw_score_panel},
      {"imgcloudbonus", 300, 217, draw_bonus_banner},
      {"Imagehighscore", 440, 560, draw_highscore_background},
      {"ImgS", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::stone); }},
      {"ImgC", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::chequer); }},
      {"ImgB", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::gold); }},
      {"Imgsmallblock", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::preview); }},
      {"IMGHV", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::sideways); }},
      {"IMGUN", tile_size, tile_size, [] { return draw_marker_tile(MarkerTile::upright); }},
      {"Icon", icon_size, icon_size, draw_icon},
  };
  for (int number = 0; number < piece_tile_count; ++number)
    pictures.push_back({"b" + std::to_string(number), tile_size, tile_size,
                        [number] { return draw_piece_tile(number); }});
  return pictures;
}

// A picture of the wrong size would misplace everything drawn over it: stop the build.
void check_size(const Canvas& picture, const std::string& name, int width, int height) {
  if (picture.width() != width || picture.height() != height)
    throw std::runtime_error(name + " came out " + std::to_string(picture.width()) + " x " +
                             std::to_string(picture.height()) + ", not " +
                             std::to_string(width) + " x " + std::to_string(height));
}

void write_png(const Canvas& picture, const std::filesystem::path& file) {
  if (cairo_surface_write_to_png(picture.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <pictures folder> <theme folder> <icon png> <icon theme folder>\n",
                 argv[0]);
    return 2;
  }
  try {
    using namespace frost::pictures;
    const std::filesystem::path pictures_folder = argv[1];
    const std::filesystem::path theme_folder = argv[2];
    const std::filesystem::path icon_png = argv[3];
    const std::filesystem::path icon_theme = argv[4];
    std::filesystem::create_directories(pictures_folder);
    std::filesystem::create_directories(theme_folder);

    // Every picture depends on nothing but its own seeds, so they are drawn side by side;
    // the pixels are the same in whatever order the threads run.
    std::vector<std::future<void>> jobs;
    for (const StoredPicture& stored : stored_pictures())
      jobs.push_back(std::async(std::launch::async, [stored, &pictures_folder, &icon_png] {
        const Canvas picture = stored.draw();
        check_size(picture, stored.owner, stored.width, stored.height);
        write_bmp(picture, pictures_folder / (stored.owner + ".bmp"));
        if (stored.owner == "Icon") write_png(picture, icon_png);
      }));
    std::uint32_t seed = 2000;
    for (const ThemeMood& theme : theme_moods())
      jobs.push_back(std::async(std::launch::async, [theme, seed = seed++, &theme_folder] {
        const Canvas picture = draw_theme_picture(theme.mood, seed);
        check_size(picture, theme.file_name, scene_width, scene_height);
        write_bmp(picture, theme_folder / theme.file_name);
      }));
    for (const int size : launcher_icon_sizes) {
      const std::string sized = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path folder = icon_theme / sized / "apps";
      std::filesystem::create_directories(folder);
      jobs.push_back(std::async(std::launch::async, [size, folder, sized] {
        const Canvas picture = draw_launcher_icon(size);
        check_size(picture, "the " + sized + " launcher icon", size, size);
        write_png(picture, folder / "frostvale.png");
      }));
    }
    for (std::future<void>& job : jobs) job.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "frost_picture_tool: %s\n", error.what());
    return 1;
  }
  return 0;
}
