#pragma once
// A control that runs its click actions when the pointer goes down and comes up on it while it
// is interactable.

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    using Action = std::function<void()>;
    const char* TypeName() const override { return "Button"; }

    std::vector<Action> onClick;
    void AddListener(Action action) { onClick.push_back(std::move(action)); }
    // Runs the click actions as a release over the button would (when it is interactable).
    void Click();

    void PointerUp(Vec2 screen, bool over) override;
};

}  // namespace eng
