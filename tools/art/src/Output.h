#pragma once
// Writes finished pictures as PNG files under the project root and remembers them for the
// contact sheet.
#include <string>
#include <utility>
#include <vector>

#include "Image.h"

namespace art {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  void save(const std::string& relativePath, const Image& img);
  // Shown on the contact sheet only (e.g. layers put together), never written as a file.
  void preview(const std::string& label, const Image& img) { saved_.emplace_back("preview/" + label, img); }
  const std::vector<std::pair<std::string, Image>>& saved() const { return saved_; }
  const std::string& root() const { return root_; }
  static bool writePng(const std::string& path, const Image& img);

 private:
  std::string root_;
  std::vector<std::pair<std::string, Image>> saved_;
};

}  // namespace art
