/*
 * Gives ShowMessage its stderr default; left empty, calling it would throw std::bad_function_call.
 */
#include "state/hooks.h"

#include <iostream>

StateHooks::StateHooks() : ShowMessage([](const std::string& text) { std::cerr << text << '\n'; }) {}
