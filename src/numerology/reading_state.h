#pragma once

#include "primitives.h"

namespace velor
{

// Values one calculation leaves for another. Created once per program run
// with every slot 0 and never cleared: a reader sees the writer's last value,
// which may belong to an earlier person.
struct ReadingState {
    Number LifePathResult = 0;
    Number DestinyResult = 0;
    Number SoulUrgeResult = 0;
    Number InnerDreamsResult = 0;
    Number BirthdayNumber = 0;
    Number LifePathDaySum = 0;
    Number DestinyTotal = 0;
    Number SoulUrgeTotal = 0;
    Number InnerDreamsTotal = 0;
};

} // namespace velor
