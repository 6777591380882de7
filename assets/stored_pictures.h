// stored_pictures.h: the 24 pictures of the window definition and the icon, as BMP files.
#pragma once

#include <span>

#include "assets/embedded_file.h"

namespace frost {

// One entry per picture owner ("Imageback", "Img0", "imggameback", "Imagescore",
// "imgcloudbonus", "Imagehighscore", "ImgS", "ImgC", "ImgB", "Imgsmallblock", "IMGHV",
// "IMGUN", "b0" ... "b11") and "Icon"; each holds the bytes of an uncompressed 24-bit BMP
// without palette, exactly the size of its control. Tiles are white at their bottom-left
// pixel, the colour that turns see-through when a control is transparent.
std::span<const EmbeddedFile> stored_pictures();

}  // namespace frost
