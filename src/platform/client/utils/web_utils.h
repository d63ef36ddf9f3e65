#pragma once

#include "engine/net/http_request.h"
#include "engine/scene/routine.h"

namespace VexloUtils::WebUtils {

enum class Method { Get, Post };

/// A request that speaks JSON. Only a POST carries the text.
Engine::HttpOptions CreateRequestJson(std::string address, std::string json, Method method);

/// Waits for the request to end, which is always in a later frame.
Engine::Routine Answered(const Engine::HttpRequest* request);

}  // namespace VexloUtils::WebUtils
