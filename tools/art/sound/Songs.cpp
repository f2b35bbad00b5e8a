#include "Songs.h"

namespace snd {

const std::vector<SongForm>& songForms() {
  static const std::vector<SongForm> forms = {
      {"menu", 92, "ABCBDA"},       // F major: 24 bars, 62.6 s
      {"meadow", 124, "ABACABDB"},  // G major: 32 bars, 61.9 s
      {"winter", 90, "ABACBA"},     // D minor: 24 bars, 64 s
  };
  return forms;
}

const SongForm* songForm(const std::string& name) {
  for (const SongForm& f : songForms())
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace snd
