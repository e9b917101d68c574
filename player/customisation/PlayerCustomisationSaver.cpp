#include "player/customisation/PlayerCustomisationSaver.h"

#include "platform/engine/Content.h"

void PlayerCustomisationSaver::DefaultCustomisation() {
    saveCustomisation = PlayerCustomisation{};
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationSaver)
