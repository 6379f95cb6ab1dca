#pragma once

#include "forms/form.h"

namespace pages {

// A window that shows one picture, which holds all of the page's text and artwork. It has no
// labels, no menus and no handlers.
class PicturePage : public forms::Form {
protected:
    explicit PicturePage(forms::Layout layout)
        : Form(std::move(layout))
    {
    }
};

} // namespace pages
