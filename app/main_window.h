#pragma once

#include "forms/form.h"

namespace app {

// The start-up window: the title picture, with six labels that stand in for a menu bar.
class frmMain final : public forms::Form {
public:
    frmMain();

private:
    void Load() override;
    void Terminate() override;

    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();

    static void mnuFileCopy_Click();
    static void mnuFileExit_Click();
    static void mnuCharactersPelim_Click();
    static void mnuCharactersRuvo_Click();
    static void mnuCharactersHalrun_Click();

    void popUpBelow(std::string_view labelName, std::string_view menuName);
};

} // namespace app
