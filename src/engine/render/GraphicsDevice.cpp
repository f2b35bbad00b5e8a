/*
 * Numbers devices from 1 upward in order of construction.
 */
#include "engine/render/GraphicsDevice.h"

namespace eng {

namespace {
uint64_t g_nextDevice = 1;
}

GraphicsDevice::GraphicsDevice() : m_id(g_nextDevice++) {}

}  // namespace eng
