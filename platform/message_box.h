#pragma once

#include <string>

namespace platform {

enum class MessageIcon { None, Critical };

// Shows plain text with an OK button and waits until the box is closed.
void ShowMessage(const std::string& title, const std::string& text,
                 MessageIcon icon = MessageIcon::None);

}  // namespace platform
