/*
 * Looks for the first key at or after t and blends from the key before it; without keys the colour
 * is white.
 */
#include "ambience/GradienteColor.h"

eng::Color GradienteColor::Evaluate(float t) const {
    if (claves.empty()) return eng::Color::White();
    if (t <= claves.front().tiempo) return claves.front().color;
    for (size_t i = 1; i < claves.size(); ++i) {
        const Clave& a = claves[i - 1];
        const Clave& b = claves[i];
        if (t <= b.tiempo) {
            const float span = b.tiempo - a.tiempo;
            // With keys at 0.2 and 0.6, t = 0.3 blends by 0.1 / 0.4 = 0.25.
            return span <= 0 ? b.color : eng::Lerp(a.color, b.color, (t - a.tiempo) / span);
        }
    }
    return claves.back().color;
}
