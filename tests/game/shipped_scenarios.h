// The shipped scenarios live with the other shared test helpers.
#pragma once

#include "support/shipped_scenarios.h"
