#pragma once
// The wall clock, for the real-time frame loop only: game code reads eng::Time, never this.

namespace eng {

double WallSeconds();
void SleepSeconds(double seconds);

}  // namespace eng
