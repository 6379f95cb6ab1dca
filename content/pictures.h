#pragma once

#include <cstdint>
#include <span>

// The bitmap files of this folder, built into the program.
namespace content {

using Bitmap = std::span<const std::uint8_t>;

Bitmap title();
Bitmap ruvo();
Bitmap pelim();
Bitmap halrun();
Bitmap copyright();

} // namespace content
