/*
 * Hands each call to the engine's shared routines, passing this component along so that its own
 * can be stopped together.
 */
#include "engine/core/Behaviour.h"

#include "engine/Engine.h"

namespace eng {

RoutineId Behaviour::StartRoutine(Routine routine) {
    return engine().routines.Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { engine().routines.Stop(id); }

void Behaviour::StopAllRoutines() { engine().routines.StopAll(this); }

}  // namespace eng
