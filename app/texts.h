#pragma once

#include "app/contact_address.h" // written by app/CMakeLists.txt

#include <string_view>

namespace app {

constexpr std::string_view applicationTitle = "Tessaryn Encyclopedia";

// The author's own words: the spelling and the double blank stay.
constexpr std::string_view betaNotice =
    "This is in extreme Beta Form! I only have Pelim, Ruvo, and Halrun done.  So those are the "
    "only ones you can look at. Tell me what you think. Oh Yea, I also have the copywrite thing "
    "done also. Email Me and Tell me what you think!";

constexpr std::string_view contactMessage =
    "Email me at " CONTACT_ADDRESS ", or I won't keep this thing going!";

} // namespace app
