#pragma once
// The float sine, cosine, arc tangent and exponential that the physics and the game compute
// with, the same to the bit in every build: the C library's differ between the desktop (glibc,
// which also picks another version on a processor with FMA) and the browser (WebAssembly), and
// a replay proven on one then plays another way on the other. This file defines the C library's
// own `sinf`, `cosf`, `sincosf`, `atan2f` and `expf` for the whole program, so that Box2D (a
// shared library of the system on the desktop, linked in whole in the browser) computes with
// them as well. They work in double precision with plain arithmetic, and their results are
// within one unit in the last place of the true value.

namespace eng {

// Called by the engine so that every program with an engine links these definitions in.
void UsePortableMath();

}  // namespace eng
