// The desktop's services, each started with an argument vector and never through a shell:
// sound, opening a page or file, mail, and running a script.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct LaunchResult {
    bool Started = false;  // the program was found and run
    int ExitCode = -1;     // its exit status when it ran to the end
    std::string Error;     // why it could not be started
};

// Runs argv[0] (looked up on PATH) with the arguments and waits for it. Tests install their own
// to record the vectors; an empty function puts back the real one.
using Launcher = std::function<LaunchResult(const std::vector<std::string>& argv)>;
void SetLauncher(Launcher launcher);
LaunchResult Launch(const std::vector<std::string>& argv);

// Plays a WAV without waiting; a new sound replaces the one playing. False when the file is
// missing or no sound can be played (the game then stays silent).
bool PlaySoundFile(const std::string& path);
void StopSound();

struct ServiceResult {
    bool Ok = false;
    std::string Message;  // for the player when not Ok
};

// Opens a web address or a file in the user's browser or viewer (xdg-open).
ServiceResult OpenDocument(const std::string& target);

struct MailMessage {
    std::string Recipient;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;  // paths
};
// Opens the user's mail program with a message ready to send (xdg-email).
ServiceResult SendMail(const MailMessage& mail);

// Runs a script (or program) with arguments and checks that it ran and exited with 0.
ServiceResult RunScript(const std::string& path, const std::vector<std::string>& args);

}  // namespace platform
