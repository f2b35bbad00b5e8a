#pragma once
// PNG files to and from pixels in memory.

#include <string>

#include "engine/render/Bitmap.h"

namespace eng {

// False with a message naming the file when it cannot be read as a picture.
bool LoadImageFile(const std::string& path, Bitmap* out, std::string* error);
// The size of a PNG picture from its header alone, without decoding its pixels; false with a
// message naming the file when it is not a PNG picture.
bool ReadPngSize(const std::string& path, int* width, int* height, std::string* error);
bool SavePngFile(const std::string& path, const Bitmap& image, std::string* error);

}  // namespace eng
