#pragma once
// Placeholder: the tween engine is built in its own change. Only what the frame loop calls.

namespace eng {

class TweenEngine {
public:
    void SetCapacity(int tweens, int sequences) {
        m_tweens = tweens;
        m_sequences = sequences;
    }
    void Advance(float /*scaledDelta*/, float /*unscaledDelta*/) {}
    void KillTarget(const void* /*target*/) {}

private:
    int m_tweens = 300;
    int m_sequences = 100;
};

}  // namespace eng
