#pragma once
// The form of each music loop: its tempo and its sections, four-bar phrases named by letter
// ("ABAC": the A part, the B part, A again, the C part). Shared by the generator, which writes
// the parts, and by the measurements, which compare the grooves of the parts.
#include <string>
#include <vector>

namespace snd {

struct SongForm {
  std::string name;  // the file is assets/music/<name>.ogg
  float bpm;
  std::string form;  // one letter for each four-bar phrase
  static constexpr int kBarsPerPhrase = 4, kBeatsPerBar = 4;
  double barSeconds() const { return 60.0 / bpm * kBeatsPerBar; }
  double seconds() const { return barSeconds() * kBarsPerPhrase * static_cast<double>(form.size()); }
};

const std::vector<SongForm>& songForms();
// Null when no loop has that name.
const SongForm* songForm(const std::string& name);

}  // namespace snd
