// One screen for two steps of a new game, chosen by its Tag: 0 the difficulty screen (three panels
// laid out from BAZE/LEVEL.TXT and the CADET / CAPTAIN / ADMIRAL buttons), 1 a campaign nation's
// introduction. OK closes it with mrOk; the road goes on from there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ImageList.h"

class TextReader;

namespace screens {

inline constexpr int LevelPanelTop = 88;

// One line "P A B C" of the level layout file, each value kept as a byte.
struct LevelItem {
    std::uint8_t P = 0, A = 0, B = 0, C = 0;
    bool operator==(const LevelItem&) const = default;
};

// Every item of a layout text, to its end (a short last line reads its missing values as 0). Text
// that is not a number raises TextFormatError naming the file and the line.
std::vector<LevelItem> ParseLevelLayout(const std::string& text, const std::string& name);
std::vector<LevelItem> ReadLevelLayout(const std::filesystem::path& path);
std::vector<LevelItem> ReadLevelItems(TextReader& reader);

enum class LevelDrawKind { UnitPicture, Frame, Insignia };
struct LevelDrawOp {
    LevelDrawKind Kind = LevelDrawKind::UnitPicture;
    int X = 0;
    int Y = 0;
    int Index = 0;  // UnitIcons picture or insignia
    bool operator==(const LevelDrawOp&) const = default;
};

// What a layout item draws. An item that names no unit type, an insignia outside the eight, or a
// panel other than the three is refused: `error` tells why and nothing is drawn.
std::vector<LevelDrawOp> LevelItemOps(const LevelItem& item, std::string& error);

// The nation text of nations 1..4 under BAZE/TXT/; empty for the others.
std::string NationTextFile(std::uint8_t nation);

class DifficultyScreen : public platform::Form {
  public:
    DifficultyScreen();

    platform::SpeedButton SBtCAD{this};
    platform::SpeedButton SBtCAP{this};
    platform::SpeedButton SBtADM{this};
    platform::Label LbTEZINA{this};
    platform::Button Button1{this};
    platform::Memo Memo{this};
    platform::ImageList RankInsigniaImages{51, 15, false};

    void FormShow();
    void FormPaint();
    void SBtCADClick() { ChooseLevel(1); }
    void SBtCAPClick() { ChooseLevel(2); }
    void SBtADMClick() { ChooseLevel(3); }
    void Button1Click();
    void LoadRankInsignia();
    void DrawLevelPanels();
    void DrawLevelItem(const LevelItem& item);
    bool InsigniaLoaded() const { return insigniaLoaded_; }

  private:
    void ChooseLevel(std::uint8_t level);
    void Highlight(std::uint8_t level);
    bool insigniaLoaded_ = false;
    std::vector<LevelItem> layout_;
    platform::Bitmap back_;
    platform::Bitmap levels_[3];
};

}  // namespace screens
