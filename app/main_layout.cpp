#include "app/main_layout.h"

#include "app/texts.h"
#include "content/pictures.h"

namespace app {

using namespace forms::literals;

forms::Layout mainLayout()
{
    constexpr forms::TextStyle onBand{
        .typeface = "Belwe Bd BT",
        .points = 9,
        .weight = 400,
        .colour = {.red = 255, .green = 255, .blue = 255},
    };

    // clang-format off
    return {
        .className = "frmMain",
        .caption = applicationTitle,
        // One pixel narrower and lower than the picture, which has nothing to show there.
        .client = {.left = 1230_tw, .top = 3585_tw, .width = 8625_tw, .height = 3225_tw},
        .picture = {"Image1", {0_tw, 0_tw, 8640_tw, 3240_tw}, content::title()},
        // The row lies exactly on the blue band along the picture's top edge.
        .labels = {
            //          left     top   width    height
            {"Label6", {6360_tw, 0_tw, 2055_tw, 255_tw}, "Miscellaneous",       onBand},
            {"Label5", {5040_tw, 0_tw, 1095_tw, 255_tw}, "Vexlora",             onBand},
            {"Label4", {3720_tw, 0_tw, 1215_tw, 255_tw}, "Power Levels",        onBand},
            {"Label3", {1750_tw, 0_tw, 1935_tw, 255_tw}, "Episode Information", onBand},
            {"Label2", { 600_tw, 0_tw, 1095_tw, 255_tw}, "Characters",          onBand},
            {"Label1", { 120_tw, 0_tw,  375_tw, 255_tw}, "File",                onBand},
        },
    };
    // clang-format on
}

} // namespace app
