#pragma once

// Labels, buttons, edits and lists.

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edits.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListControls.h"
