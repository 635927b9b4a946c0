/*
 * Turns the player's entries and an optional settings file into a mail ready for sending.
 * LoadScoreMailSettings starts from the built-in values and replaces those the file gives;
 * BuildScoreMail combines them with the fields and attaches the score files. Neither of them sends
 * anything or changes a score table.
 */
#include "screens/score_mail_message.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "common/whole_file.h"
#include "platform/Font.h"
#include "screens/score_tables.h"
#include "state/paths.h"

namespace screens {

ScoreMailSettings LoadScoreMailSettings() {
    ScoreMailSettings s;
    const std::filesystem::path path = DataPath("BAZE/SCORES.INI");
    std::string text;
    std::error_code ec;
    // The link itself is looked at, not its target: a link that leads nowhere counts as present,
    // so its failure is reported below instead of passing for a missing file.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        try {
            // Two settings of a line each, with room to spare.
            text = files::ReadWholeFile(path, 64 * 1024);
        } catch (const files::WholeFileError& e) {
            std::cerr << "the score mail settings " << path.string() << " cannot be read: " << e.Problem()
                      << "; the built-in ones serve\n";
        }
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Files with Windows line ends leave a carriage return on the line, which would otherwise
        // become part of the address.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first equals sign divides the line, so a value may contain more of them: "a=b=c"
        // gives the name "a" and the value "b=c". Blanks are not trimmed, and a name with a space
        // before the sign matches nothing.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        // An empty value keeps what is already set. Of two lines with the same name the later one
        // wins.
        if (value.empty()) continue;
        if (name == "ScoreMailRecipient") s.ScoreMailRecipient = value;
        if (name == "ScorePageAddress") s.ScorePageAddress = value;
    }
    return s;
}

platform::MailMessage BuildScoreMail(const ScoreMailFields& f, const ScoreMailSettings& settings) {
    platform::MailMessage m;
    m.Recipient = settings.ScoreMailRecipient;
    m.Subject = "DH-WW2 Score Submission";
    std::string body = "NICK NAME:" + f.Nick + " EMAIL:" + f.Mail + " Score included:";
    if (f.Mission) body += "MISSION ";
    if (f.DeathMatch) body += "DEATH-M ";
    if (f.Campaign) body += "CAMPAIGN ";
    body += " c1:" + f.Comment1 + " c2:" + f.Comment2 + " c3:" + f.Comment3;
    // Converted once, after the body is complete: the typed parts are in code page 1250 and the
    // fixed words are plain ASCII. Converting a part earlier would garble its accented letters
    // here.
    m.Body = platform::Cp1250ToUtf8(body);
    // Only the tables the player chose go with the mail, and only those the game has written.
    const struct {
        bool ticked;
        // The number ScoreTablePath expects: 1 death-match, 2 missions, 3 campaigns.
        std::uint8_t table;
    } tables[] = {{f.DeathMatch, 1}, {f.Mission, 2}, {f.Campaign, 3}};
    for (const auto& t : tables) {
        if (!t.ticked) continue;
        const std::filesystem::path p = ScoreTablePath(t.table);
        std::error_code ec;
        // With the error code a failed look-up does not throw; the table is left out and the mail
        // goes without it.
        if (std::filesystem::is_regular_file(p, ec)) m.Attachments.push_back(p.string());
    }
    return m;
}

}  // namespace screens
