/*
 * Keeps the one installed view pointer and puts the static do-nothing view in for null.
 */
#include "rules/battle_view.h"

namespace rules {
namespace {
NullBattleView nullView;
BattleView* installed = &nullView;
}  // namespace

BattleView& View() {
    return *installed;
}

void InstallView(BattleView* view) {
    installed = view != nullptr ? view : &nullView;
}

}  // namespace rules
