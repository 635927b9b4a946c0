// The error the platform raises for files it cannot read or write and for bad arguments.
// The message names the file and what was expected, so the message box that shows it helps.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A picture file that is missing, truncated or in a format we do not read.
class GraphicError : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

}  // namespace platform
