#pragma once
// PNG files to and from pixels in memory.

#include <string>

#include "engine/render/Bitmap.h"

namespace eng {

// False with a message naming the file when it cannot be read as a picture.
bool LoadImageFile(const std::string& path, Bitmap* out, std::string* error);
bool SavePngFile(const std::string& path, const Bitmap& image, std::string* error);

}  // namespace eng
