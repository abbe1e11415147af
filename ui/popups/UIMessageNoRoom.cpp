/*
 * Writes the save record's creature limit into the localised message each time the popup is
 * enabled; without a text or a record, the message stays as it was.
 */
#include "ui/popups/UIMessageNoRoom.h"

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Text.h"

void UIMessageNoRoom::OnEnable() {
    if (Engine::Text* text = messageText.get())
        if (const auto data = PersistentDataManager::Instance())
            text->setText(Vellicor::Localizator::GetLocFormat("sys_area_full",
                                                              {std::to_string(data->maxCreaturesNum)}));
    UIBaseWindow::OnEnable();
}
