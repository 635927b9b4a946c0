// The tutorial's pages: their pictures and the texts written on them, where and in which colours.
// The tutorial draws them; the art generator paints each page's picture so that the texts written
// straight on it stand out.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Control.h"
#include "platform/Types.h"

namespace screens {

// Supplies the tutorial's fixed content as lookups and draws nothing itself. A page number picks a
// picture path through TutorialPicture, and the same number stored in each TutorialText entry says
// which page that entry belongs to, so whoever wants one page's texts filters the shared table
// from TutorialTexts by Page. PalePrint is plain arithmetic on a colour and touches no shared
// state. Pages count from 0 to TutorialPages - 1, and this constant also sizes the path list below
// and the Images and loaded_ arrays of the Tutorial class, so the count, the paths and the texts
// have to change together.
inline constexpr int TutorialPages = 7;
// The height in pixels of the pages' texts.
inline constexpr int TutorialTextPixels = 11;
// The background of a text written straight on the page's picture, and of one on a button's face.
inline constexpr platform::Colour TutorialPage = platform::clDefault;
// Used by two entries, both on page 0 at Y 187, which sit between the green plates of the same
// row. Mind the spelling above: TutorialPage is a background colour, TutorialPages the number of
// pages.
inline constexpr platform::Colour TutorialFace = platform::clBtnFace;

// The picture of a page, under RootPath, as big as the page shows it. The tutorial's pictures are its
// own: the pictures of other screens carry the plates those screens' texts stand on.
inline constexpr int TutorialPictureWidth = 757, TutorialPictureHeight = 417;
// Returns a pointer to a string literal, which lives as long as the program and must not be freed.
// The path is relative, so the caller has to put RootPath in front of it.
inline const char* TutorialPicture(int page) {
    // The index is the page number, so the order of the paths is the order of the pages. An eighth
    // path without a larger TutorialPages fails to compile, but a larger TutorialPages without a
    // new path compiles and leaves a null pointer in the last place, which the range check below
    // would let through.
    static const char* const pictures[TutorialPages] = {
        "BMP/MENI/TUTOR0.JPG", "BMP/MENI/TUTOR1.JPG", "BMP/MENI/TUTOR2.JPG", "BMP/MENI/TUTOR3.JPG",
        "BMP/MENI/TUTOR4.JPG", "BMP/MENI/TUTOR5.JPG", "BMP/MENI/TUTOR6.JPG"};
    // A page outside the range gets the first page's picture instead of reading past the array:
    // with seven pages, 6 gives TUTOR6.JPG, while 7 and -1 both give TUTOR0.JPG.
    return pictures[(page >= 0 && page < TutorialPages) ? page : 0];
}

// A colour as a page's picture shows it: a pale print, four fifths of the way to white, because
// nearly every text that stands on the picture itself is printed in blue or navy. The red ones get a
// dark band of their own in the picture.
inline constexpr platform::Colour PalePrint(platform::Colour c) {
    // Handles the three low bytes alike, so it does not matter which of them holds red and which
    // blue. Anything from bit 24 up is dropped, so pass a real colour value and not a marker that
    // relies on higher bits. For example 0x800000 becomes 0xE5CCCC: the two zero bytes rise to 204
    // (CC) and 128 rises to 229 (E5). White stays white.
    platform::Colour out = 0;
    // Runs for shifts 0, 8 and 16, one colour byte each time.
    for (int shift = 0; shift < 24; shift += 8) {
        // The mask has to come before the subtraction below: it keeps v within 0 to 255, so 255 -
        // v cannot drop below zero.
        const platform::Colour v = (c >> shift) & 0xFFu;
        // Multiplying before dividing matters, because 4 / 5 on its own is 0 in whole numbers. For
        // v = 128 the step is 127 * 4 / 5 = 101, rounded down, giving 229. The sum never exceeds
        // 255, so nothing spills into the next byte and OR-ing the bytes together is enough.
        out |= (v + (255 - v) * 4 / 5) << shift;
    }
    return out;
}

// One text of a page: position within the page, the text, and its colours (background TutorialPage
// for the page's picture).
struct TutorialText {
    // Counted from 0, like the argument of TutorialPicture.
    int Page;
    // Signed, and the table makes use of it: RADAR OFF on page 4 stands at X = -1. The lowest text
    // starts at Y = 388, so with a height of 11 pixels it ends at 399, within the picture's 417.
    int X, Y;
    // Points to a literal, so entries can be copied freely without owning anything. Blanks at
    // either end and runs of blanks inside belong to the layout; trimming them changes how wide
    // the text is and where its words fall.
    const char* Text;
    // Background comes first, then the colour of the letters. Both have the same type, so a
    // swapped pair compiles without complaint: clGreen, clYellow means yellow letters on green.
    std::uint32_t Background, Colour;
};

// Hands out a reference to a single table shared by all callers, so going through it page by page
// copies nothing. The table is const and never rebuilt, so references to its entries stay valid
// while the program runs normally.
inline const std::vector<TutorialText>& TutorialTexts() {
    // Built on the first call, not at program start, so it does not depend on the order in which
    // other globals are set up. Entries are filled by position: Page, X, Y, Text, Background,
    // Colour. A sentence may be spread over several entries that must be moved together; on page 0
    // the one at Y 145 is split at X 134 and X 482, and on page 6 each mission type near X 37
    // pairs with the condition near X 298 on the same row.
    static const std::vector<TutorialText> texts = {
        {0, 212, 59, "WELCOME TO THE DRAVENHOLD WORLD WAR 2 TUTORIAL", TutorialPage, platform::clNavy},
        {0, 232, 126, "WE'LL EXPLAIN BASIC GAME CONCEPTS", TutorialPage, platform::clBlue},
        {0, 134, 145, "BY COMPARING THE GAME WITH THE CLASSIC ", TutorialPage, platform::clBlue},
        {0, 482, 145, "PENCIL-AND-PAPER GAME", TutorialPage, platform::clBlue},
        {0, 46, 187, " DRAVENHOLD WW2 ", platform::clGreen, platform::clYellow},
        {0, 190, 187, "DIFFERS FROM THE", TutorialFace, platform::clBlue},
        {0, 341, 187, " PENCIL-AND-PAPER GAME ", platform::clGreen, platform::clYellow},
        {0, 566, 187, "IN THE FOLLOWING:", TutorialFace, platform::clBlue},
        {0, 162, 250, " 1 ", platform::clRed, platform::clYellow},
        {0, 206, 255, " UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) ", platform::clRed,
         platform::clYellow},
        {0, 163, 283, " 2 ", platform::clRed, platform::clYellow},
        {0, 207, 287, " UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE ", platform::clRed, platform::clYellow},
        {0, 163, 316, " 3 ", platform::clRed, platform::clYellow},
        {0, 209, 318, " UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR ", platform::clRed, platform::clYellow},

        {1, 495, 6, " DRAVENHOLD WW2 GAME ", platform::clGreen, platform::clYellow},
        {1, 89, 7, " PENCIL-AND-PAPER GAME ", platform::clGreen, platform::clYellow},
        {1, 3, 31, "MAP", TutorialPage, platform::clNavy},
        {1, 17, 268, "ON PAPER, YOUR SHIPS AND ", TutorialPage, platform::clBlue},
        {1, 400, 276, "IN DRAVENHOLD WW2, ALL SHIPS ARE PLACED", TutorialPage, platform::clRed},
        {1, 18, 287, "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT", TutorialPage, platform::clBlue},
        {1, 388, 295, "ON THE SAME MAP (GRID FROM 18x18 TO 96x96)", TutorialPage, platform::clRed},
        {1, 93, 306, "MAPS (10x10 GRID)", TutorialPage, platform::clBlue},

        {2, 495, 6, " DRAVENHOLD WW2 GAME ", platform::clGreen, platform::clYellow},
        {2, 89, 7, " PENCIL-AND-PAPER GAME ", platform::clGreen, platform::clYellow},
        {2, 0, 29, "MOVING UNITS", TutorialPage, platform::clNavy},
        {2, 80, 240, "ON PAPER ", TutorialPage, platform::clBlue},
        {2, 497, 244, "IN DRAVENHOLD WW2", TutorialPage, platform::clBlue},
        {2, 91, 258, "SHIPS CAN NOT MOVE", TutorialPage, platform::clRed},
        {2, 427, 261, "SHIPS, PLANES AND SUBS  CAN MOVE", TutorialPage, platform::clRed},
        {2, 565, 299, "to select unit", TutorialPage, platform::clRed},
        {2, 407, 300, " MOVE UNIT ", platform::clRed, platform::clYellow},
        {2, 495, 300, " LEFTCLICK ", platform::clBlue, platform::clYellow},
        {2, 571, 319, "to select destination", TutorialPage, platform::clRed},
        {2, 496, 320, " RIGHTCLICK ", platform::clBlue, platform::clYellow},
        {2, 406, 352, " GROUP MOVE ", platform::clRed, platform::clYellow},
        {2, 495, 353, " DRAG (LEFTCLICK)", platform::clBlue, platform::clYellow},
        {2, 602, 353, "to select area (rectangle)", TutorialPage, platform::clRed},
        {2, 496, 372, " RIGHTCLICK ", platform::clBlue, platform::clYellow},
        {2, 571, 372, "to select destination", TutorialPage, platform::clRed},

        {3, 495, 6, " DRAVENHOLD WW2 GAME ", platform::clGreen, platform::clYellow},
        {3, 89, 7, " PENCIL-AND-PAPER GAME ", platform::clGreen, platform::clYellow},
        {3, 1, 29, "FINDING ENEMY", TutorialPage, platform::clNavy},
        {3, 80, 240, "ON PAPER ", TutorialPage, platform::clBlue},
        {3, 497, 244, "IN DRAVENHOLD WW2", TutorialPage, platform::clBlue},
        {3, 3, 258, "YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)", TutorialPage, platform::clBlue},
        {3, 406, 261, "YOUR UNITS DISCOVER ENEMY BY TURNING", TutorialPage, platform::clBlue},
        {3, 43, 276, "ANYWHERE ON THE ENEMY'S MAP", TutorialPage, platform::clBlue},
        {3, 425, 278, "THEIR RADAR ON (AND MAKING FIELDS ", TutorialPage, platform::clBlue},
        {3, 413, 295, "AROUND THEM VISIBLE, LIKE REAL SHIPS) ", TutorialPage, platform::clBlue},
        {3, 445, 331, "WHEN UNIT DISCOVERS ENEMY, ", TutorialPage, platform::clBlue},
        {3, 496, 345, "IT CAN OPEN FIRE", TutorialPage, platform::clBlue},
        {3, 442, 365, " FIRE ", platform::clRed, platform::clYellow},
        {3, 552, 365, " to select target and fire ", platform::clYellow, platform::clRed},
        {3, 477, 366, " RIGHTCLICK ", platform::clBlue, platform::clYellow},

        {4, 495, 6, " DRAVENHOLD WW2 GAME ", platform::clGreen, platform::clYellow},
        {4, 89, 7, " PENCIL-AND-PAPER GAME ", platform::clGreen, platform::clYellow},
        {4, -1, 30, "RADAR OFF", TutorialPage, platform::clNavy},
        {4, 397, 199, "BLUE SHIPS AFTER MOVING", TutorialPage, platform::clRed},
        {4, 585, 199, "AFTER THE END OF TURN,", TutorialPage, platform::clRed},
        {4, 570, 212, "RADAR RANGES ARE DISABLED", TutorialPage, platform::clRed},
        {4, 408, 213, " WITH THEIR RADAR ON", TutorialPage, platform::clRed},
        {4, 497, 292, "IN DRAVENHOLD WW2", TutorialPage, platform::clBlue},
        {4, 80, 302, "ON PAPER ", TutorialPage, platform::clBlue},
        {4, 11, 320, "OPEN FIELDS       REMAIN OPEN (VISIBLE)", TutorialPage, platform::clBlue},
        {4, 385, 320, " OPEN (VISIBLE) FIELDS ARE DISABLED OR ", platform::clYellow, platform::clRed},
        {4, 74, 338, "TILL THE END OF THE GAME", TutorialPage, platform::clBlue},
        {4, 385, 338, " BECOME INVISIBLE AT THE END OF GAME TURN ", platform::clYellow, platform::clRed},

        {5, 26, 0, " GAME TURN ", TutorialPage, platform::clNavy},
        {5, 98, 26, " START OF GAME TURN", platform::clGreen, platform::clYellow},
        {5, 124, 51, " START OF PLAYER PHASE", platform::clBlue, platform::clYellow},
        {5, 301, 65, "Player moves unit ", TutorialPage, platform::clBlue},
        {5, 248, 108, "Unit turns radar on ", TutorialPage, platform::clBlue},
        {5, 249, 123, "and discovers enemy ship ", TutorialPage, platform::clBlue},
        {5, 215, 171, "Player opens fire to the enemy ", TutorialPage, platform::clBlue},
        // In green on green these two lines could not be read: yellow like the other green lines.
        {5, 151, 209, " When player moves all his units, ", platform::clGreen, platform::clYellow},
        {5, 151, 225, " that will be the end of player's phase", platform::clGreen, platform::clYellow},
        {5, 127, 245, " END OF PLAYER PHASE", platform::clBlue, platform::clYellow},
        {5, 148, 269, " All radar ranges are disabled and", platform::clGreen, platform::clYellow},
        {5, 147, 286, " all discovered enemy units become invisible", platform::clGreen, platform::clYellow},
        {5, 126, 310, " START OF ENEMY (PC) PHASE", platform::clRed, platform::clYellow},
        {5, 152, 327, " Enemy (PC) manage his units the same way as player does ", TutorialPage,
         platform::clRed},
        {5, 125, 347, " END OF ENEMY (PC) PHASE", platform::clRed, platform::clYellow},
        {5, 93, 384, " END OF GAME TURN", platform::clGreen, platform::clYellow},

        {6, 26, 6, " VICTORY ", TutorialPage, platform::clNavy},
        {6, 48, 44, "  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  ",
         platform::clNavy, platform::clYellow},
        {6, 110, 87, " MISSION TYPE ", platform::clBlue, platform::clYellow},
        {6, 439, 89, " VICTORY CONDITIONS", platform::clBlue, platform::clYellow},
        {6, 36, 131, " Conquer all enemy major ports", platform::clRed, platform::clYellow},
        {6, 298, 132, " All MAJOR enemy ports must be under your control (blue color)", platform::clGreen,
         platform::clYellow},
        {6, 37, 178, " Defend your ports", platform::clRed, platform::clYellow},
        {6, 298, 178, " At the end of last turn all yours MAJOR ports must be still yours", platform::clGreen,
         platform::clYellow},
        {6, 36, 223, " Destroy specific enemy ships", platform::clRed, platform::clYellow},
        {6, 298, 223, " Till the end of last turn you must destroy given number of enemy ships ",
         platform::clGreen, platform::clYellow},
        {6, 37, 269, " Secure convoy to the friendly port ", platform::clRed, platform::clYellow},
        {6, 298, 270, " Till the end of last turn you must put your transport ships in the given port",
         platform::clGreen, platform::clYellow},
        {6, 38, 314, " Eliminate all enemy units ", platform::clRed, platform::clYellow},
        {6, 297, 315, " You must destroy all enemy ships, planes and artillery till the end of the last turn",
         platform::clGreen, platform::clYellow},
        {6, 195, 388, "  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  ", platform::clGreen, platform::clNavy},
    };
    // Later calls skip the construction and come straight here.
    return texts;
}

}  // namespace screens
