#include "tests/dungeon/bosses/BossFixture.h"

#include "platform/engine/ComponentRegistry.h"

// Once for the whole test program, so every boss test's templates can name it.
using WaitingBossComponent = bosstest::WaitingBoss;
HOLLOWMERE_REGISTER_COMPONENT_AS(WaitingBossComponent, "WaitingBoss")
