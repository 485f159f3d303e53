#pragma once
// The list's input and the window's closing reach the selection through this name.
#include "datawin/win/window_selection.h"
