#include "camera/AspectUtility.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void AspectUtility::OnCreate() {}
void AspectUtility::SetCamera() {}
eng::Rect AspectUtility::ViewportFor(int /*width*/, int /*height*/) { return {}; }
