#pragma once
// PNG files to and from pixels in memory.

#include <string>

#include "engine/render/Image.h"

namespace eng {

// False with a message naming the file when it cannot be read as a picture.
bool LoadImageFile(const std::string& path, Image* out, std::string* error);
bool SavePngFile(const std::string& path, const Image& image, std::string* error);

}  // namespace eng
