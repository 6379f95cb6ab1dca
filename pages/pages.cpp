// Three of the client areas are a little smaller than their pictures. That is meant: the pictures
// keep those strips blank.

#include "pages/pages.h"

#include "content/pictures.h"

namespace pages {

using namespace forms::literals;

// At 15 twips to the pixel the picture is 468 by 504 pixels and the client area 468 by 501, so the
// bottom 3 rows fall outside it.
frmruvo::frmruvo()
    : PicturePage({
        .className = "frmruvo",
        .caption = "Character Bio: Ruvo",
        .client = {.left = 3300_tw, .top = 1500_tw, .width = 7020_tw, .height = 7515_tw},
        .picture = {"imgruvo", {0_tw, 0_tw, 7020_tw, 7560_tw}, content::ruvo()},
    })
{
}

// Here both edges are cut: a client area of 455 by 502 pixels leaves out 13 columns on the right
// and 2 rows at the bottom.
frmPelim::frmPelim()
    : PicturePage({
        .className = "frmPelim",
        .caption = "Character Bio: Pelim",
        .client = {.left = 1140_tw, .top = 1515_tw, .width = 6825_tw, .height = 7530_tw},
        .picture = {"imgpelim", {0_tw, 0_tw, 7020_tw, 7560_tw}, content::pelim()},
    })
{
}

// Client area and picture have equal sizes, so nothing is cut.
frmhalrun::frmhalrun()
    : PicturePage({
        .className = "frmhalrun",
        .caption = "Character Bio: Halrun",
        .client = {.left = 1140_tw, .top = 1515_tw, .width = 7020_tw, .height = 7560_tw},
        .picture = {"imghalrun", {0_tw, 0_tw, 7020_tw, 7560_tw}, content::halrun()},
    })
{
}

// 4290 twips make 286 pixels and 4320 make 288, which leaves out 2 columns on the right.
frmcopyright::frmcopyright()
    : PicturePage({
        .className = "frmcopyright",
        .caption = "Copyright Information",
        .client = {.left = 1575_tw, .top = 2235_tw, .width = 4290_tw, .height = 4320_tw},
        .picture = {"imgcopyright", {0_tw, 0_tw, 4320_tw, 4320_tw}, content::copyright()},
    })
{
}

} // namespace pages
