// Place names and port labels: the names of ports in the texts the player reads, from a fixed table
// of 17 name groups (the scenario's region) of ten names each (the port's index in PortList).
#pragma once

#include <cstdint>
#include <string>

// The name at index 1..10 of the group of CurrentScenario.Region; empty when the table has none
// (also for a region or index outside the table).
std::string GetPlaceName(std::uint8_t index);

// "Major Port " or "Port " followed by the port's place name, or by its column-row when the map has
// too few object cells for the name (port > ObjectCount div 2), the port is above 10 or the name is
// empty.
std::string GetPortLabel(std::uint8_t port);
