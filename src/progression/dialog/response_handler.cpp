/*
 * Turns the answers of a dialog into buttons and passes the picked one back to the dialog box.
 * ShowResponses stacks the buttons and grows the box by the height of each; a click runs
 * OnPickedResponse, which clears them, raises the event bound to that answer and calls
 * FollowAnswer.
 */
#include "progression/dialog/response_handler.h"

#include "progression/dialog/dialog_ui.h"
#include "services/localisation/localisation_system.h"

namespace Mossgrove {

void DialogResponseEvent::OnCreate() {
    if (!dialogObject) return;
    // Resizing to the number of answers keeps the operations already bound to the earlier ones.
    events.resize(dialogObject->responses.size());
    for (size_t i = 0; i < events.size(); ++i) events[i].name = dialogObject->responses[i].responseText;
}

void ResponseHandler::ShowResponses(const std::vector<Response>& responses) {
    responseBox->size.y = 0;
    for (size_t i = 0; i < responses.size(); ++i) {
        const Response& response = responses[i];
        SceneObject& button = responseButtonTemplate->Instantiate(responseContainer);
        button.name = fmt::format("Answer{}", i + 1);
        button.GetInChildren<Text>()->text =
            LocalisationSystem::GetLocalisedValue(response.responseText).value_or(response.responseText);
        button.Get<Button>()->onClick.Subscribe(this, [this, response, i] { OnPickedResponse(response, i); });
        tempResponseButtons.emplace_back(button);
        responseBox->size.y += button.size.y;
    }
    responseBox->SetActive(true);
}

void ResponseHandler::OnPickedResponse(const Response& response, size_t responseIndex) {
    responseBox->SetActive(false);
    // Both lists are emptied before the event and FollowAnswer run, so whatever those add for the
    // next answers is kept.
    for (const Ref<SceneObject>& button : std::exchange(tempResponseButtons, {})) button->Destroy();
    const std::vector<ResponseEvent> events = std::exchange(responseEvents, {});
    if (responseIndex < events.size()) events[responseIndex].onPickedResponse.Raise();
    Object().Get<DialogUI>()->FollowAnswer(response);
}

}  // namespace Mossgrove
