// The interface's sounds and the jingles: the buttons and the coins, made here, and each map's
// tally, loss and three "level cleared" stings, played by the instruments of its music in its
// key (Music.cpp).
#include <cmath>

#include "Effects.h"
#include "Music.h"

namespace snd {

namespace {

float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

Buffer coins() {
  // The classic two-note coin, on a metallic FM bell, with a ring that shimmers away.
  Buffer b = fmTone(0.12f, noteHz(83), 3.5f, 1.6f, 0.03f, 0.001f, 0.05f);
  mixAt(b, fmTone(0.8f, noteHz(88), 3.5f, 1.8f, 0.06f, 0.001f, 0.22f), 0.07f, 1.0f);
  mixAt(b, fmTone(0.7f, noteHz(100), 1.41f, 0.8f, 0.1f, 0.002f, 0.18f), 0.07f, 0.2f);
  reverb(b, 0.12f, 0.03f, 0.3f);
  return b;
}

Buffer softPop() {
  Osc o(0);
  Noise n(72);
  Svf f;
  Buffer b = make(0.14f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    const float body = o.tick(lerpExp(900, 260, std::min(1.0f, t / 0.08f)));
    b[i] = (body + 0.3f * body * body * body + f.bandpass(n.next(), 2500, 1.5f) * expDecay(t, 0.004f) * 0.6f) * hit(t, 0, 0.002f, 0.03f);
  }
  return b;
}

Buffer click() {
  Osc o(0), o2(3);
  Noise n(71);
  Svf f;
  Buffer b = make(0.08f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    b[i] = (o.tick(1500) * 0.6f + o2.tick(3000) * 0.1f + f.highpass(n.next(), 3000, 1) * 0.4f) * hit(t, 0, 0.0005f, 0.012f);
  }
  return b;
}

Buffer back() {
  Buffer b = make(0.25f);
  for (int k = 0; k < 2; ++k) {
    Osc o(3, 0.25f);
    Svf f;
    const size_t s0 = static_cast<size_t>(0.07f * static_cast<float>(k) * kRate);
    for (size_t i = 0; i < static_cast<size_t>(0.1f * kRate) && s0 + i < b.size(); ++i)
      b[s0 + i] += f.lowpass(o.tick(k ? 440.0f : 660.0f), 2500, 1) * hit(timeOf(i), 0, 0.002f, 0.03f) * 0.5f;
  }
  return b;
}

}  // namespace

void addJingles(const Soundfont& font, std::vector<Effect>& out) {
  out.push_back({"ui_back", back()});
  out.push_back({"ui_click", click()});
  out.push_back({"ui_coins", coins()});
  out.push_back({"ui_buttons", softPop()});
  // The first map's stings carry the plain names; another map's carry its music's name.
  for (const char* song : {"meadow", "winter"}) {
    const std::string suffix = song == std::string("meadow") ? "" : std::string("_") + song;
    out.push_back({"ui_stars" + suffix, makeSting(font, song, Sting::Stars)});
    out.push_back({"ui_lost" + suffix, makeSting(font, song, Sting::Lost)});
    for (int s = 1; s <= 3; ++s)
      out.push_back({"win_" + std::to_string(s) + suffix, makeSting(font, song, static_cast<Sting>(s - 1))});
  }
}

}  // namespace snd
