#pragma once
// A component with timed sequences: the base of every game script.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour : public Component {
public:
    const char* TypeName() const override { return "Behaviour"; }

    // Starts a timed sequence on this component: it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
};

}  // namespace eng
