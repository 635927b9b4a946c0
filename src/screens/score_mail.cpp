/*
 * Collects what the player wants to send with the scores and hands it to the desktop's mail
 * program. The constructor reads the settings and lays out the form; btSENDClick gathers the
 * controls with Fields, has BuildScoreMail make the message from them and the settings, and passes
 * it to SendMail. The form stays open after sending, and what was typed stays in it until CLEAR,
 * even when the form is left and shown again.
 */
#include "screens/score_mail.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "screens/screen_picture_names.h"
#include "screens/screen_routines.h"

namespace screens {

using namespace platform;

// Makes a caption with its shadow as two labels. The blue one is created first so that the yellow
// one comes over it: for x = 8 and y = 24 the blue stands at 9, 26 and the yellow at 8, 24.
void ScoreMail::AddCaption(int x, int y, const char* text, int px) {
    for (int copy = 0; copy < 2; ++copy) {
        auto l = std::make_unique<Label>(this);
        l->Left = copy == 0 ? x + 1 : x;
        l->Top = copy == 0 ? y + 2 : y;
        l->AutoSize = true;
        l->Transparent = true;
        l->Caption = text;
        l->Font = PixelFont("Arial", px, true, copy == 0 ? clBlue : clYellow);
        // The size is measured from the font, so the font must be set before. The width gets 2
        // pixels to spare and the height 4: a caption of 13 pixels is 17 high.
        l->SetBounds(l->Left, l->Top, MeasureTextWidth(l->Font, text) + 2, px + 4);
        // captions_ owns the labels and keeps them alive as long as the form; a local owner would
        // delete them at the end of the loop.
        captions_.push_back(std::move(l));
    }
}

ScoreMail::ScoreMail() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Font = PixelFont("Arial", 13, true, clBlack);
    SetClientSize(790, 521);
    // Read once, when the form is created at start-up, and before the address label below needs
    // it. A changed settings file counts from the next run.
    settings_ = LoadScoreMailSettings();

    AddCaption(8, 24, "Enter your nick-name", 13);
    AddCaption(237, 44, "This name will appear on Tidemarch web score page", 12);
    AddCaption(9, 80, "Enter your contact e-mail (optional)", 13);
    AddCaption(238, 102, "If you want to contact with other players", 12);
    AddCaption(9, 126, "Submit:", 13);
    AddCaption(240, 190, "Choose the score table you want to send", 12);
    AddCaption(11, 266, "Add comment:", 13);
    AddCaption(240, 264, "Comment regarding the score or the game", 12);
    AddCaption(2, 442, "Ostrel team will check your score and", 13);
    AddCaption(13, 458, "publish your results within 1-3 days", 13);

    edNAME.SetBounds(8, 40, 225, 24);
    edMAIL.SetBounds(8, 97, 225, 24);
    ED1.SetBounds(8, 284, 226, 24);
    ED2.SetBounds(8, 309, 226, 24);
    ED3.SetBounds(8, 333, 226, 24);
    // Sensible limits: the body is one line for a mail program.
    edNAME.MaxLength = 40;
    edMAIL.MaxLength = 60;
    // With the two limits above, at most 40 + 60 + 3 * 120 = 460 typed characters go into the
    // mail's body.
    for (Edit* e : {&ED1, &ED2, &ED3})
        e->MaxLength = 120;
    CB1.SetBounds(8, 144, 225, 33);
    CB1.Caption = "MISSION SCORE TABLE";
    CB2.SetBounds(8, 177, 225, 41);
    CB2.Caption = "DEATH-MATCH SCORE TABLE";
    CB3.SetBounds(8, 218, 225, 33);
    CB3.Caption = "CAMPAIGN SCORE TABLE";
    for (CheckBox* c : {&CB1, &CB2, &CB3}) {
        c->Checked = true;
        c->Color = clSilver;
    }
    btSEND.SetBounds(8, 400, 225, 41);
    btSEND.Caption = "SEND (VIA E-MAIL)";
    Label5.SetBounds(570, 6, 220, 22);
    Label5.Caption = "SCORE SUBMISSION";
    Label5.Font = PixelFont("Arial", 19, true, clRed);
    Label7.SetBounds(646, 25, 60, 16);
    Label7.Caption = "to the";
    Label7.Font = PixelFont("Arial", 13, true, clRed);
    // The address comes from a file: the label keeps its place up to the form's edge and is given only
    // what it can show there.
    Label6.Font = PixelFont("Arial", 19, true, clNavy);
    Label6.SetBounds(537, 39, ScorePageAddressWidth, 24);
    // Cut to the label's 253 pixels, put into capitals and cut again below: capitals are mostly
    // wider than small letters, so a text that fitted before may no longer fit.
    std::string address = VisibleText(Label6.Font, settings_.ScorePageAddress, ScorePageAddressWidth);
    // The letter is taken as an unsigned char because std::toupper is undefined for the negative
    // values a plain char can have.
    std::transform(address.begin(), address.end(), address.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    Label6.Caption = VisibleText(Label6.Font, address, ScorePageAddressWidth);
    for (Label* l : {&Label5, &Label7, &Label6})
        l->Transparent = true;
    Label14.SetBounds(8, 564, 785, 14);
    Label14.Caption =
        " Problems with sending mail? Check that your desktop has a default e-mail program (xdg-email opens "
        "it) ";
    Label14.Color = clYellow;
    Label14.Font = PixelFont("Arial", 11, true, clNavy);
    btCANCEL.SetBounds(608, 515, 73, 41);
    btCANCEL.Caption = "CLEAR";
    btBACK.SetBounds(696, 515, 73, 41);
    btBACK.Caption = "BACK";
    btSEND.OnClick = [this] { btSENDClick(); };
    btCANCEL.OnClick = [this] { btCANCELClick(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    ActiveControl = &edNAME;
    // Each visit loads the background again and starts in the nick-name field. The texts and ticks
    // are left alone, so a player who comes back finds them as they were.
    OnShow = [this] {
        background_ = LoadScreenPicture(ScoreMailPicture, 800, 600, clGray);
        SetFocus(&edNAME);
    };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { background_ = platform::Bitmap(); });
}

void ScoreMail::FormPaint() {
    Canvas& c = GetCanvas();
    c.Draw(0, 0, background_);
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// A plain copy of the controls: nothing is checked or converted here, and empty fields stay empty.
// BuildScoreMail changes the code page later, for the whole body at once.
ScoreMailFields ScoreMail::Fields() const {
    ScoreMailFields f;
    f.Nick = edNAME.Text;
    f.Mail = edMAIL.Text;
    f.Comment1 = ED1.Text;
    f.Comment2 = ED2.Text;
    f.Comment3 = ED3.Text;
    f.Mission = CB1.Checked;
    f.DeathMatch = CB2.Checked;
    f.Campaign = CB3.Checked;
    return f;
}

// A mail handed over without trouble gives no message of its own; only a failure opens a box.
void ScoreMail::btSENDClick() {
    const MailMessage mail = BuildScoreMail(Fields(), settings_);
    const ServiceResult r = SendMail(mail);
    if (!r.Ok) {
        std::string text = "Error while trying to send email";
        // The service's reason goes on a second line when there is one, otherwise the general
        // sentence stands alone.
        if (!r.Message.empty()) text += "\n" + r.Message;
        MessageBox(text, "Error", MessageButtons::Ok, MessageIcon::Error);
    }
}

// Brings the form back to how the constructor left it: the texts empty, but the three tables
// ticked, not cleared.
void ClearSubmitForm(ScoreMail& form) {
    for (Edit* e : {&form.edNAME, &form.edMAIL, &form.ED1, &form.ED2, &form.ED3})
        e->Text.clear();
    for (CheckBox* c : {&form.CB1, &form.CB2, &form.CB3})
        c->Checked = true;
}

void ScoreMail::btCANCELClick() {
    ClearSubmitForm(*this);
}

void ScoreMail::btBACKClick() {
    Close();
}

}  // namespace screens
