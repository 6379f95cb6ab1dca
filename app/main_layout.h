#pragma once

#include "forms/layout.h"

namespace app {

forms::Layout mainLayout();

} // namespace app
