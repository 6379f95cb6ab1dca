/*
 * Starts the encyclopedia with frmMain as its first window; start never returns.
 */
#include "app/main_window.h"
#include "app/texts.h"
#include "forms/program.h"

int main()
{
    forms::start({
        .name = "tessaryn-encyclopedia",
        .title = app::applicationTitle,
        .startupForm = forms::defaultInstance<app::frmMain>(),
    });
}
