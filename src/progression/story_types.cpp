/*
 * Adds the dialog, tutorial and memory game types to the type table. The chained Operation calls
 * attach string names to methods of the type just added, so each must stay with its own Add.
 */
#include "progression/story_types.h"

#include "board/animals/animal_behaviour.h"
#include "progression/memory/memory_card_game.h"
#include "progression/tutorial/show_lady.h"
#include "progression/tutorial/tutorial_manager.h"

namespace Mossgrove {

void RegisterStoryTypes(TypeTable& types) {
    types.Add<DialogObject>();
    types.Add<DialogUI>()
        .Operation("StartDialog", &DialogUI::StartDialog)
        .Operation("ShowDialog", &DialogUI::ShowDialog)
        .Operation("CloseDialogBox", &DialogUI::CloseDialogBox);
    types.Add<DialogResponseEvent>();
    types.Add<ResponseHandler>();
    types.Add<TypewritterEffect>();

    types.Add<TutorialToShow>();
    types.Add<TutorialAnimal>();
    types.Add<TutorialManager>();
    types.Add<ShowLady>();

    types.Add<CardAsset>();
    // Leaving with the funds is the one memory game method that gets a name here.
    types.Add<MemoryCardGame>().Operation("LeaveWithFunds", &MemoryCardGame::LeaveWithFunds);
}

}  // namespace Mossgrove
