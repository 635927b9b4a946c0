/*
 * Starts desktop programs as child processes, waits for them and turns the outcome into a message
 * for the player; sound goes to the application's back end instead. OpenDocument, SendMail and
 * RunScript check their input, build an argument vector and pass it to Launch, which calls the
 * installed launcher, by default SpawnAndWait. A program that never started and one that exited
 * with a code other than 0 are told apart, as they need different messages.
 */
#include "platform/Services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Application.h"
#include "platform/Files.h"

// POSIX leaves the declaration of this variable to the program; the child is given our environment
// through it.
extern char** environ;

namespace platform {

namespace {

// Blocks until the child ends. Started stays false, with the reason in Error, when there was
// nothing to run or the start or the wait failed.
LaunchResult SpawnAndWait(const std::vector<std::string>& argv) {
    LaunchResult r;
    if (argv.empty()) {
        r.Error = "nothing to run";
        return r;
    }
    // The pointers borrow the strings in argv, which outlive the call, and posix_spawnp needs a
    // null after the last one.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (err != 0) {
        r.Error = argv[0] + ": " + std::strerror(err);
        return r;
    }
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            r.Error = argv[0] + ": " + std::strerror(errno);
            return r;
        }
    }
    // posix_spawnp reports a missing program through the child's exit code 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        r.Error = argv[0] + ": not found";
        return r;
    }
    r.Started = true;
    // A child ended by a signal has no exit code; -1 makes callers treat it as a failure.
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The launcher is made on first use, so SetLauncher works however early it is called.
Launcher& CurrentLauncher() {
    static Launcher launcher = SpawnAndWait;
    return launcher;
}

// An argument that starts with '-' would be read as an option by the helper programs.
bool LooksLikeOption(const std::string& s) {
    return !s.empty() && s.front() == '-';
}

}  // namespace

void SetLauncher(Launcher launcher) {
    // Calling an empty std::function would throw, so an empty one is replaced by SpawnAndWait.
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(SpawnAndWait);
}

LaunchResult Launch(const std::vector<std::string>& argv) {
    return CurrentLauncher()(argv);
}

// The back end is asked even when the file was not found, with the path as given, but the result
// is then false whatever it answers.
bool PlaySoundFile(const std::string& path) {
    auto found = FindFile(path);
    return App().GetBackend().PlaySound(found ? *found : path) && found.has_value();
}

void StopSound() {
    App().GetBackend().StopSound();
}

ServiceResult OpenDocument(const std::string& target) {
    ServiceResult r;
    if (target.empty() || LooksLikeOption(target)) {
        r.Message = "Cannot open \"" + target + "\": not a page or file name.";
        return r;
    }
    std::string arg = target;
    // Anything with "://" is passed on as an address. Other targets are looked up as files, and
    // one that is not found goes to xdg-open as it was given.
    if (target.find("://") == std::string::npos) {
        if (auto found = FindFile(target)) arg = *found;
    }
    LaunchResult l = Launch({"xdg-open", arg});
    if (!l.Started) {
        r.Message =
            "Cannot open " + target + ": the desktop's opener (xdg-open, package xdg-utils) is missing.";
        return r;
    }
    if (l.ExitCode != 0) {
        r.Message =
            "Cannot open " + target + ": xdg-open failed (exit code " + std::to_string(l.ExitCode) + ").";
        return r;
    }
    r.Ok = true;
    return r;
}

ServiceResult SendMail(const MailMessage& mail) {
    ServiceResult r;
    // The recipient is a bare argument, so one that is empty, contains blanks or begins like an
    // option is refused before anything is started.
    if (mail.Recipient.empty() || LooksLikeOption(mail.Recipient) ||
        mail.Recipient.find_first_of(" \t\r\n") != std::string::npos) {
        r.Message = "Cannot send mail: \"" + mail.Recipient + "\" is not a mail address.";
        return r;
    }
    std::vector<std::string> argv{"xdg-email", "--utf8"};
    if (!mail.Subject.empty()) {
        argv.push_back("--subject");
        argv.push_back(mail.Subject);
    }
    if (!mail.Body.empty()) {
        argv.push_back("--body");
        argv.push_back(mail.Body);
    }
    // Attachments are resolved before the launch, so a missing one stops the mail before any
    // program opens.
    for (const std::string& a : mail.Attachments) {
        auto found = FindFile(a);
        if (!found) {
            r.Message = "Cannot send mail: the attachment " + a + " is missing.";
            return r;
        }
        argv.push_back("--attach");
        argv.push_back(*found);
    }
    argv.push_back(mail.Recipient);
    LaunchResult l = Launch(argv);
    if (!l.Started) {
        r.Message =
            "Cannot send mail: no mail program could be started (xdg-email, package xdg-utils, is missing).";
        return r;
    }
    if (l.ExitCode != 0) {
        r.Message =
            "Cannot send mail: the mail program failed (exit code " + std::to_string(l.ExitCode) + ").";
        return r;
    }
    r.Ok = true;
    return r;
}

ServiceResult RunScript(const std::string& path, const std::vector<std::string>& args) {
    ServiceResult r;
    auto found = FindFile(path);
    if (!found) {
        r.Message = "Cannot run " + path + ": no such file.";
        return r;
    }
    // A bare name would be looked up on PATH instead of in the current folder.
    std::string program = found->find('/') == std::string::npos ? "./" + *found : *found;
    // The slash in program keeps posix_spawnp from searching PATH. The arguments follow unchanged,
    // one entry each, so blanks in them need no quoting.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    LaunchResult l = Launch(argv);
    if (!l.Started) {
        r.Message = "Cannot run " + path + ": " + l.Error;
        return r;
    }
    if (l.ExitCode != 0) {
        r.Message = path + " failed (exit code " + std::to_string(l.ExitCode) + ").";
        return r;
    }
    r.Ok = true;
    return r;
}

}  // namespace platform
