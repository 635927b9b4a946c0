// Inside the platform: makes the SDL back end (the window, input and sound).
#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

namespace platform::detail {

// Null (with the reason in `error`) when no window can be opened.
std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, std::string& error);

}  // namespace platform::detail
