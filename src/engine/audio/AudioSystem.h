#pragma once
// Placeholder: audio is built in its own change. Only what the frame loop calls.

namespace eng {

class Engine;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine, bool openDevice) : m_engine(engine) { (void)openDevice; }
    void Update() {}
    bool deviceOpen() const { return false; }

private:
    Engine& m_engine;
};

}  // namespace eng
