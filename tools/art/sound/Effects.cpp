#include "Effects.h"

#include <cmath>

namespace snd {

namespace {

template <class F>
Buffer render(float seconds, F f) {
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = f(timeOf(i));
  return b;
}

// Struck object: a few inharmonic partials with their own decays plus a noise click.
Buffer strike(float seconds, std::vector<std::pair<float, float>> partials, float tau, float click, float clickCut, uint32_t seed) {
  Noise n(seed);
  Svf f;
  std::vector<Osc> osc(partials.size(), Osc(0));
  return render(seconds, [&](float t) {
    float s = 0;
    for (size_t k = 0; k < partials.size(); ++k)
      s += osc[k].tick(partials[k].first) * partials[k].second * expDecay(t, tau / (1.0f + 0.6f * static_cast<float>(k)));
    s += f.bandpass(n.next(), clickCut, 1.2f) * click * expDecay(t, 0.012f);
    return s * std::min(1.0f, t / 0.001f);
  });
}

// Many short grains scattered over time: crackle, shatter, crumble.
Buffer grains(float seconds, int count, float spread, float cutLo, float cutHi, float tau, float q, uint32_t seed) {
  Buffer b = make(seconds);
  Noise r(seed);
  for (int g = 0; g < count; ++g) {
    const float start = spread * std::pow(r.uniform(), 1.6f);
    const float cut = cutLo * std::pow(cutHi / cutLo, r.uniform());
    const float amp = 0.4f + 0.6f * r.uniform();
    Noise n(seed + static_cast<uint32_t>(g) * 13u);
    Svf f;
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t len = static_cast<size_t>(tau * 6 * kRate);
    for (size_t i = 0; i < len && s0 + i < b.size(); ++i)
      b[s0 + i] += f.bandpass(n.next(), cut, q) * amp * expDecay(timeOf(i), tau);
  }
  return b;
}

Buffer tones(const std::vector<std::pair<float, float>>& notes, float noteLen, float tau, int wave, float bright) {
  // notes: (frequency, start)
  const float total = notes.back().second + noteLen + tau * 5;
  Buffer b = make(total);
  for (auto [freq, start] : notes) {
    Osc o(wave), h(0), h2(0);
    const size_t s0 = static_cast<size_t>(start * kRate);
    for (size_t i = 0; s0 + i < b.size(); ++i) {
      const float t = timeOf(i);
      const float env = hit(t, 0, 0.003f, tau);
      b[s0 + i] += (o.tick(freq) + bright * h.tick(freq * 2.01f) * expDecay(t, tau * 0.5f) + bright * 0.5f * h2.tick(freq * 3.98f) * expDecay(t, tau * 0.3f)) * env * 0.4f;
    }
  }
  return b;
}

Buffer formantVoice(float seconds, float f0a, float f0b, float f1, float f2, float rough, int syllables, uint32_t seed) {
  Osc src(3, 0.3f), vib(0);
  Svf a, c;
  Noise n(seed);
  return render(seconds, [&](float t) {
    const float syl = seconds / static_cast<float>(syllables);
    const float u = std::fmod(t, syl) / syl;
    const float f0 = lerpExp(f0a, f0b, u) * (1.0f + 0.02f * vib.tick(6.0f));
    const float env = std::sin(kPi * std::min(1.0f, u * 1.15f)) * (u < 0.87f ? 1.0f : 0.0f);
    float x = src.tick(f0) + rough * n.next();
    x = a.bandpass(x, f1, 5) * 1.0f + c.bandpass(x, f2, 7) * 0.6f;
    return x * env * (1.0f - rough * 0.5f * (0.5f + 0.5f * std::sin(2 * kPi * 38 * t)));
  });
}

Buffer elastic() {
  Osc o1(2), o2(2), wob(0);
  Svf f;
  return render(0.5f, [&](float t) {
    const float u = t / 0.5f;
    const float fr = lerpExp(110, 330, u);
    const float x = o1.tick(fr) + o2.tick(fr * 1.013f);
    const float env = std::sin(kPi * std::min(1.0f, u * 1.05f)) * (0.7f + 0.3f * wob.tick(28));
    return f.lowpass(x, 600 + 2200 * u, 4) * env * 0.5f;
  });
}

Buffer explosion() {
  Noise n(7);
  Svf f, f2;
  Osc thump(0);
  Buffer b = render(1.6f, [&](float t) {
    const float cut = lerpExp(5000, 160, std::min(1.0f, t / 0.9f));
    float s = f.lowpass(n.next(), cut, 0.8f) * hit(t, 0, 0.004f, 0.35f) * 1.3f;
    s += thump.tick(lerpExp(90, 32, t / 0.5f)) * hit(t, 0, 0.002f, 0.22f) * 1.1f;
    s += f2.bandpass(n.next(), 180, 2) * hit(t, 0.05f, 0.05f, 0.5f) * 0.8f;
    return s;
  });
  reverb(b, 0.25f, 0.06f, 0.4f);
  fadeOut(b, 0.3f);
  return b;
}

Buffer poof() {
  Noise n(9);
  Svf f;
  return render(0.4f, [&](float t) {
    const float cut = lerpExp(2400, 500, t / 0.4f);
    return f.bandpass(n.next(), cut, 1.2f) * hit(t, 0, 0.025f, 0.08f) * 1.5f;
  });
}

Buffer splash() {
  Noise n(11);
  Svf f;
  Buffer b = render(0.8f, [&](float t) {
    const float cut = lerpExp(3500, 700, t / 0.6f);
    return f.bandpass(n.next(), cut, 0.9f) * hit(t, 0, 0.008f, 0.14f);
  });
  Noise r(12);
  for (int i = 0; i < 9; ++i) {  // bubbles: short upward sine chirps
    const float start = 0.05f + 0.45f * r.uniform();
    const float f0 = 500 + 900 * r.uniform();
    Osc o(0);
    const size_t s0 = static_cast<size_t>(start * kRate);
    for (size_t k = 0; k < static_cast<size_t>(0.05f * kRate) && s0 + k < b.size(); ++k) {
      const float t = timeOf(k);
      b[s0 + k] += o.tick(f0 * (1.0f + t * 25)) * hit(t, 0, 0.002f, 0.015f) * 0.35f;
    }
  }
  reverb(b, 0.15f, 0.04f, 0.3f);
  return b;
}

Buffer woodBreak() {
  Buffer b = grains(0.7f, 38, 0.25f, 900, 4200, 0.006f, 3.0f, 21);
  addInto(b, strike(0.5f, {{160, 1.0f}, {390, 0.6f}, {690, 0.35f}}, 0.07f, 0.9f, 1500, 22), 0, 0.9f);
  addInto(b, strike(0.4f, {{210, 0.8f}, {470, 0.5f}}, 0.06f, 0.6f, 1200, 23), static_cast<size_t>(0.11f * kRate), 0.6f);
  return b;
}

Buffer stoneBreak() {
  Buffer b = grains(1.0f, 60, 0.55f, 250, 1800, 0.012f, 1.5f, 31);
  Noise n(32);
  Svf f;
  Buffer rumble = render(1.0f, [&](float t) { return f.lowpass(n.next(), 220, 1) * hit(t, 0, 0.01f, 0.3f) * 2.0f; });
  addInto(b, rumble, 0, 1.0f);
  addInto(b, strike(0.4f, {{85, 1.0f}, {140, 0.5f}}, 0.09f, 1.0f, 900, 33), 0, 0.8f);
  return b;
}

Buffer glassBreak() {
  Buffer b = grains(0.9f, 26, 0.15f, 3000, 9000, 0.01f, 1.5f, 41);
  Noise r(42);
  for (int i = 0; i < 16; ++i) {  // tinkling shards
    const float start = 0.03f + 0.6f * std::pow(r.uniform(), 1.4f);
    const float fr = 2500 + 4500 * r.uniform();
    addInto(b, strike(0.25f, {{fr, 0.5f}, {fr * 1.47f, 0.3f}}, 0.05f, 0.1f, 6000, 43 + static_cast<uint32_t>(i)),
            static_cast<size_t>(start * kRate), 0.5f);
  }
  reverb(b, 0.2f, 0.04f, 0.2f);
  return b;
}

Buffer iceBreak() {
  Buffer b = grains(0.8f, 45, 0.3f, 1500, 5000, 0.008f, 2.0f, 51);
  Noise r(52);
  for (int i = 0; i < 7; ++i) {
    const float start = 0.05f + 0.4f * r.uniform();
    const float fr = 1600 + 2200 * r.uniform();
    addInto(b, strike(0.2f, {{fr, 0.5f}, {fr * 1.62f, 0.25f}}, 0.035f, 0.2f, 4000, 53 + static_cast<uint32_t>(i)),
            static_cast<size_t>(start * kRate), 0.45f);
  }
  return b;
}

Buffer enemyDeath() {
  Osc o(3, 0.4f), vib(0);
  Svf f;
  Buffer b = render(0.65f, [&](float t) {
    const float u = t / 0.55f;
    const float fr = lerpExp(620, 140, u) * (1.0f + 0.06f * vib.tick(14));
    return f.lowpass(o.tick(fr), 2200, 2) * (u < 1 ? std::sin(kPi * std::min(1.0f, u * 3)) * 0.5f + 0.5f * (1 - u) : 0.0f) * 0.6f;
  });
  addInto(b, poof(), static_cast<size_t>(0.45f * kRate), 0.6f);
  return b;
}

Buffer buzz() {
  Osc o(2), vib(0), am(0);
  Svf f;
  return render(0.7f, [&](float t) {
    const float fr = 210 * (1.0f + 0.04f * vib.tick(11)) * (1.0f + 0.1f * std::sin(2 * kPi * 1.6f * t));
    return f.bandpass(o.tick(fr), 900, 1.5f) * adsr(t, 0.55f, 0.04f, 0.1f, 0.8f, 0.12f) * (0.75f + 0.25f * am.tick(34)) * 2.0f;
  });
}

Buffer chirp() {
  Buffer b = make(0.45f);
  for (int k = 0; k < 2; ++k) {
    Osc o(0);
    const size_t s0 = static_cast<size_t>((0.02f + 0.17f * static_cast<float>(k)) * kRate);
    for (size_t i = 0; i < static_cast<size_t>(0.13f * kRate) && s0 + i < b.size(); ++i) {
      const float t = timeOf(i), u = t / 0.13f;
      const float fr = k == 0 ? lerpExp(2200, 3600, u) : lerpExp(2600, 4200, u) * (1 - 0.15f * u);
      b[s0 + i] += o.tick(fr * (1.0f + 0.05f * std::sin(2 * kPi * 40 * t))) * std::sin(kPi * u) * 0.6f;
    }
  }
  return b;
}

Buffer squeak() {
  Osc o(0), vib(0);
  return render(0.32f, [&](float t) {
    const float u = t / 0.3f;
    const float fr = (u < 0.4f ? lerpExp(1400, 2300, u / 0.4f) : lerpExp(2300, 1800, (u - 0.4f) / 0.6f)) * (1.0f + 0.03f * vib.tick(24));
    return (o.tick(fr) * 0.8f) * std::sin(kPi * std::min(1.0f, u)) * 0.7f;
  });
}

Buffer zoom() {
  Noise n(61);
  Svf f;
  Osc o(2);
  Svf f2;
  return render(0.7f, [&](float t) {
    const float u = t / 0.7f;
    const float s = f.bandpass(n.next(), lerpExp(400, 4000, u), 2.5f) * 1.2f + f2.lowpass(o.tick(lerpExp(180, 900, u)), 2000, 1) * 0.35f;
    return s * std::sin(kPi * std::min(1.0f, u * 1.1f));
  });
}

Buffer whistleDrop() {
  Osc o(0), vib(0);
  Noise n(62);
  Svf f;
  return render(0.9f, [&](float t) {
    const float u = t / 0.9f;
    const float fr = lerpExp(2100, 480, u) * (1.0f + 0.012f * vib.tick(7));
    return (o.tick(fr) * 0.6f + f.bandpass(n.next(), fr, 8) * 0.5f) * std::sin(kPi * std::min(1.0f, u * 1.05f));
  });
}

Buffer whoosh(float seconds, float lo, float hi, uint32_t seed) {
  Noise n(seed);
  Svf f;
  return render(seconds, [&](float t) {
    const float u = t / seconds;
    const float c = u < 0.4f ? lerpExp(lo, hi, u / 0.4f) : lerpExp(hi, lo, (u - 0.4f) / 0.6f);
    return f.bandpass(n.next(), c, 1.8f) * std::sin(kPi * u) * 1.4f;
  });
}

Buffer whirr() {
  Noise n(63);
  Svf f, f2;
  Osc o(2), rot(0);
  return render(1.0f, [&](float t) {
    const float u = t / 1.0f;
    const float rate = lerpExp(9, 32, u);
    const float am = 0.5f + 0.5f * rot.tick(rate);
    const float s = f.bandpass(n.next(), lerpExp(700, 2000, u), 2) * 0.9f + f2.lowpass(o.tick(lerpExp(90, 220, u)), 800, 2) * 0.5f;
    return s * am * adsr(t, 0.85f, 0.05f, 0.1f, 0.9f, 0.15f);
  });
}

Buffer sadTrombone() {
  Buffer b = make(2.2f);
  const float notes[] = {196.0f, 185.0f, 174.6f, 164.8f};
  const float starts[] = {0.0f, 0.38f, 0.76f, 1.14f};
  for (int k = 0; k < 4; ++k) {
    const float len = k == 3 ? 0.9f : 0.32f;
    Osc o(2), vib(0);
    Svf f;
    const size_t s0 = static_cast<size_t>(starts[k] * kRate);
    for (size_t i = 0; s0 + i < b.size(); ++i) {
      const float t = timeOf(i);
      const float v = k == 3 ? 0.025f * vib.tick(5.5f) * std::min(1.0f, t * 3) : 0.0f;
      const float env = adsr(t, len, 0.04f, 0.1f, 0.8f, 0.12f);
      const float wah = 500 + 1400 * std::min(1.0f, t / 0.15f) * (k == 3 ? std::max(0.3f, 1.0f - t) : 1.0f);
      b[s0 + i] += f.lowpass(o.tick(notes[k] * (1.0f + v) * (1.0f - (k == 3 ? 0.03f * t : 0.0f))), wah, 2.5f) * env * 0.5f;
    }
  }
  reverb(b, 0.18f, 0.05f, 0.4f);
  return b;
}

Buffer softPop() {
  Osc o(0);
  return render(0.12f, [&](float t) { return o.tick(lerpExp(700, 220, t / 0.08f)) * hit(t, 0, 0.002f, 0.03f); });
}

Buffer click() {
  Osc o(0), o2(3);
  Noise n(71);
  Svf f;
  return render(0.07f, [&](float t) {
    return (o.tick(1500) * 0.6f + o2.tick(3000) * 0.1f + f.highpass(n.next(), 3000, 1) * 0.4f) * hit(t, 0, 0.0005f, 0.012f);
  });
}

Buffer back() {
  Buffer b = make(0.22f);
  for (int k = 0; k < 2; ++k) {
    Osc o(3, 0.25f);
    Svf f;
    const size_t s0 = static_cast<size_t>(0.07f * static_cast<float>(k) * kRate);
    for (size_t i = 0; i < static_cast<size_t>(0.08f * kRate) && s0 + i < b.size(); ++i)
      b[s0 + i] += f.lowpass(o.tick(k ? 440.0f : 660.0f), 2500, 1) * hit(timeOf(i), 0, 0.002f, 0.03f) * 0.5f;
  }
  return b;
}

}  // namespace

std::vector<std::pair<std::string, Buffer>> makeEffects() {
  std::vector<std::pair<std::string, Buffer>> e;
  e.emplace_back("elastic", elastic());
  e.emplace_back("ability_ready", tones({{1046.5f, 0.0f}, {1568.0f, 0.09f}}, 0.1f, 0.12f, 0, 0.5f));
  e.emplace_back("explosion", explosion());
  e.emplace_back("retire", poof());
  e.emplace_back("splash", splash());
  e.emplace_back("wood_impact", strike(0.3f, {{180, 1.0f}, {420, 0.6f}, {730, 0.3f}}, 0.05f, 0.7f, 1800, 1));
  e.emplace_back("wood_break", woodBreak());
  e.emplace_back("stone_impact", strike(0.35f, {{95, 1.0f}, {230, 0.4f}, {520, 0.2f}}, 0.06f, 1.2f, 700, 2));
  e.emplace_back("stone_break", stoneBreak());
  e.emplace_back("glass_impact", strike(0.45f, {{2480, 0.6f}, {3710, 0.4f}, {5230, 0.25f}}, 0.12f, 0.25f, 5000, 3));
  e.emplace_back("glass_break", glassBreak());
  e.emplace_back("ice_impact", strike(0.3f, {{1750, 0.5f}, {2630, 0.3f}}, 0.05f, 0.7f, 2500, 4));
  e.emplace_back("ice_break", iceBreak());
  e.emplace_back("enemy_death", enemyDeath());
  e.emplace_back("voice_aveja", buzz());
  e.emplace_back("voice_pajaro_azul", chirp());
  e.emplace_back("voice_mono", formantVoice(0.6f, 260, 190, 380, 750, 0.15f, 2, 5));
  e.emplace_back("voice_erizo", squeak());
  e.emplace_back("voice_cerdo", formantVoice(0.45f, 190, 130, 620, 1150, 0.45f, 1, 6));
  e.emplace_back("ability_aveja", zoom());
  e.emplace_back("ability_pajaro_azul", whistleDrop());
  e.emplace_back("ability_mono", whoosh(0.45f, 300, 2600, 64));
  e.emplace_back("ability_erizo", whirr());
  e.emplace_back("ui_back", back());
  e.emplace_back("ui_click", click());
  e.emplace_back("ui_coins", tones({{987.8f, 0.0f}, {1318.5f, 0.08f}, {1975.5f, 0.16f}}, 0.1f, 0.18f, 0, 0.8f));
  e.emplace_back("ui_stars", tones({{1046.5f, 0.0f}, {1318.5f, 0.08f}, {1568.0f, 0.16f}, {2093.0f, 0.24f}}, 0.1f, 0.25f, 0, 0.7f));
  e.emplace_back("ui_lost", sadTrombone());
  e.emplace_back("ui_buttons", softPop());
  return e;
}

}  // namespace snd
