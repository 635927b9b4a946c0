// Message boxes and file dialogs, drawn as our own forms so that tests can answer them.
#pragma once

#include <string>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

// A modal box with the text, the caption and the buttons; returns mrOk, mrCancel, mrYes or mrNo.
// It belongs to the active form, whose activation event does not run again when the box closes.
int MessageBox(const std::string& text, const std::string& caption,
               MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
// A plain box with OK.
void ShowMessage(const std::string& text);
// A box captioned after its kind ("Confirm", "Warning", "Error", "Information").
int MessageDlg(const std::string& text, MessageIcon kind, MessageButtons buttons);

// Choosing a file to open or a name to save under: a list of the folder's files that match the
// filter, folders to move through, and an entry for typing a name.
class FileDialog {
  public:
    explicit FileDialog(bool saving) : saving_(saving) {}
    std::string Title;
    std::string InitialDir;
    // "Saved games (*.sav)|*.sav|All files|*.*"; FilterIndex counts the pairs from 1.
    std::string Filter;
    int FilterIndex = 1;
    // Added to a typed name that has no extension.
    std::string DefaultExt;
    // In: the name offered; out: the full path chosen.
    std::string FileName;
    // Saving over an existing file asks first.
    bool OverwritePrompt = false;
    // Shows the dialog modally; true when a file was chosen.
    bool Execute();

  private:
    bool saving_;
};

class OpenDialog : public FileDialog {
  public:
    OpenDialog() : FileDialog(false) {}
};

class SaveDialog : public FileDialog {
  public:
    SaveDialog() : FileDialog(true) {}
};

// Whether a file name matches one of the patterns ("*.sav;*.SAV", '?' and '*'), case ignored.
bool MatchesFilter(const std::string& name, const std::string& patterns);

}  // namespace platform
