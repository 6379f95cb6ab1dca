/*
 * Declares four picture-only windows that differ just in the layout their constructors pass to
 * PicturePage.
 */
#pragma once

#include "pages/picture_page.h"

namespace pages {

struct frmruvo final : PicturePage {
    frmruvo();
};

struct frmPelim final : PicturePage {
    frmPelim();
};

struct frmhalrun final : PicturePage {
    frmhalrun();
};

struct frmcopyright final : PicturePage {
    frmcopyright();
};

} // namespace pages
