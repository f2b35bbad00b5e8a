#pragma once
// A scene that shows every kind of drawing the engine has (sky, scrolling clouds and water, a
// ground shape, sprites, a trail, a particle burst, a UI with a button, a slider and a text),
// for the renderer's own checks and screenshots. It uses the art under assets/sprites where it
// exists and pictures made in code where it does not.

namespace eng {
class World;
}

void BuildTestScene(eng::World& world);
