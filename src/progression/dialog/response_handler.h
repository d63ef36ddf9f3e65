#pragma once

#include "progression/dialog/dialog_object.h"

namespace Mossgrove {

/// What picking one answer does.
struct ResponseEvent {
    std::string name;
    Event<> onPickedResponse;
    DATA_FIELDS(ResponseEvent, (), name, onPickedResponse)

    const Event<>& OnPickedResponse() const { return onPickedResponse; }
};

/// Binds operations to the answers of a dialog. It stands beside the DialogUI.
class DialogResponseEvent : public Component {
public:
    Ref<DialogObject> dialogObject;
    std::vector<ResponseEvent> events;  ///< one for each answer, in their order
    DATA_FIELDS(DialogResponseEvent, (Component), dialogObject, events)

    const std::vector<ResponseEvent>& Events() const { return events; }

protected:
    void OnCreate() override;
};

/// Makes a button for each answer, and goes on with the one that is picked. It stands beside the DialogUI.
class ResponseHandler : public Component {
public:
    Ref<SceneObject> responseBox, responseContainer;
    Ref<Template> responseButtonTemplate;  ///< has a Button and a Text
    DATA_FIELDS(ResponseHandler, (Component), responseBox, responseContainer, responseButtonTemplate)

    void ShowResponses(const std::vector<Response>& responses);
    void OnPickedResponse(const Response& response, size_t responseIndex);
    /// They serve the answers that are shown next, once.
    void AddResponseEvents(const std::vector<ResponseEvent>& events) { responseEvents = events; }

private:
    std::vector<ResponseEvent> responseEvents;
    std::vector<Ref<SceneObject>> tempResponseButtons;
};

}  // namespace Mossgrove
