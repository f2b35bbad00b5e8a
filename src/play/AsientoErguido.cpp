/*
 * Sets its object's rotation back to zero on every update.
 */
#include "play/AsientoErguido.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AsientoErguido::OnUpdate() { transform().SetRotation(0); }
