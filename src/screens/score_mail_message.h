// The score mail: the three score tables sent to the score service through the desktop's mail
// program, with the player's nick-name, contact address and comments in the body.
#pragma once

#include <string>

#include "platform/Services.h"

namespace screens {

// Where the mail goes and the page it is shown on: BAZE/SCORES.INI (lines "name=value"), with
// placeholders of our own when the file or a line is missing.
struct ScoreMailSettings {
    std::string ScoreMailRecipient = "scores@example.invalid";
    std::string ScorePageAddress = "scores.example.invalid";
};
ScoreMailSettings LoadScoreMailSettings();

struct ScoreMailFields {
    std::string Nick, Mail, Comment1, Comment2, Comment3;  // as typed (code page 1250)
    bool Mission = true, DeathMatch = true, Campaign = true;
};

// The message: recipient, subject, the one-line body, and the ticked tables' files that exist.
platform::MailMessage BuildScoreMail(const ScoreMailFields& fields, const ScoreMailSettings& settings);

}  // namespace screens
