// Group moves: a group picked with the rubber band moves with one order, each member keeping its place
// in the formation, nearest to the target first, until a move reveals a new contact.
#pragma once

namespace rules {

// Moves the members of GroupSelection toward (tx, ty), then dissolves the group and, unless the mission
// has ended, selects the next own unit.
void MoveGroup(int tx, int ty);

}  // namespace rules
