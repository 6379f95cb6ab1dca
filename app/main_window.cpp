/*
 * Gives the start-up window its behaviour. The constructor binds handlers by name: each label to a
 * method that pops up one menu, and five menu entries to functions that open a page or end the
 * program. A click on a label goes through popUpBelow into PopupMenu, which runs the chosen
 * entry's handler before it returns. Load and Terminate each hold the program up with a message
 * until the user dismisses it.
 */
#include "app/main_window.h"

#include "app/main_layout.h"
#include "app/main_menus.h"
#include "app/texts.h"
#include "forms/message_box.h"
#include "forms/program.h"
#include "pages/pages.h"

namespace app {

frmMain::frmMain()
    : Form(mainLayout(), mainMenus())
{
    onClick("Label1", [this] { Label1_Click(); });
    onClick("Label2", [this] { Label2_Click(); });
    onClick("Label3", [this] { Label3_Click(); });
    onClick("Label4", [this] { Label4_Click(); });
    onClick("Label5", [this] { Label5_Click(); });
    onClick("Label6", [this] { Label6_Click(); });

    // These are static and need no window, so they are bound directly, without a lambda that
    // captures this.
    onClick("mnuFileCopy", mnuFileCopy_Click);
    onClick("mnuFileExit", mnuFileExit_Click);
    onClick("mnuCharactersPelim", mnuCharactersPelim_Click);
    onClick("mnuCharactersRuvo", mnuCharactersRuvo_Click);
    onClick("mnuCharactersHalrun", mnuCharactersHalrun_Click);
}

void frmMain::Load()
{
    forms::messageBox(betaNotice);
}

void frmMain::Terminate()
{
    forms::messageBox(contactMessage);
}

void frmMain::Label1_Click()
{
    popUpBelow("Label1", "mnuFile");
}

void frmMain::Label2_Click()
{
    popUpBelow("Label2", "mnuCharacters");
}

void frmMain::Label3_Click()
{
    popUpBelow("Label3", "mnuEpisode");
}

void frmMain::Label4_Click()
{
    popUpBelow("Label4", "mnuPowerLevels");
}

void frmMain::Label5_Click()
{
    popUpBelow("Label5", "mnuVexlora");
}

void frmMain::Label6_Click()
{
    popUpBelow("Label6", "mnuMisc");
}

void frmMain::mnuFileCopy_Click()
{
    // The page is constructed at the first choice; later ones reuse that instance.
    forms::defaultInstance<pages::frmcopyright>().Show();
}

void frmMain::mnuFileExit_Click()
{
    forms::messageBox(contactMessage);
    forms::endAtOnce(); // skips Terminate, so the message comes only once
}

void frmMain::mnuCharactersPelim_Click()
{
    forms::defaultInstance<pages::frmPelim>().Show();
}

void frmMain::mnuCharactersRuvo_Click()
{
    forms::defaultInstance<pages::frmruvo>().Show();
}

void frmMain::mnuCharactersHalrun_Click()
{
    forms::defaultInstance<pages::frmhalrun>().Show();
}

void frmMain::popUpBelow(std::string_view labelName, std::string_view menuName)
{
    // The first label sets the height of the whole row.
    const forms::Rect& row = label("Label1").bounds;
    // For Label3 the point is x = 1750 and y = 0 + 255 twips, the label's lower left corner.
    PopupMenu(menu(menuName), forms::PopupFlags::TopLeftAtPoint, label(labelName).bounds.left,
              row.top + row.height);
}

} // namespace app
