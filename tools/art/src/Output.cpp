/*
 * Saves pictures as PNG files, creating the folders they need, and keeps a copy of each in memory
 * under its relative path.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace art {

bool Output::writePng(const std::string& path, const Image& img) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The surface borrows the image's pixels without copying them, so img must outlive it;
  // SDL_FreeSurface leaves that memory alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.px.data()), img.w, img.h, 32,
                                                      img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
  return ok;
}

void Output::save(const std::string& relativePath, const Image& img) {
  writePng(root_ + "/" + relativePath, img);
  saved_.emplace_back(relativePath, img);
}

}  // namespace art
