#include "platform/client/failure.h"

#include "engine/core/log.h"

namespace VexloServices {

void ReportFailure(std::string_view heading, const VexloFailure& failure, const OnFailure& onFailure) {
    Engine::Log::Error("{}{}", heading, failure.message);
    if (onFailure) onFailure(failure);
}

}  // namespace VexloServices
