#pragma once

#include "game/Namespaces.h"

/// Turns the time that a level took into stars, and those into money.
namespace Quorvel::LevelResultCalculator {

/// The stars of this run. Marks the level complete in the profile, keeps its best stars and pays for the new ones.
int CalculateStarsCount();

void GiveMoney(int count);
void GiveExtraStars();

}  // namespace Quorvel::LevelResultCalculator
