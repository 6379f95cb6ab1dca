// An entry acts only if main_window.cpp binds its name. The misspellings ("Episdoe", "Disastor")
// are the author's own and stay.

#include "app/main_menus.h"

namespace app {
namespace {

using Entries = std::vector<forms::MenuEntry>;

// clang-format off
Entries fileEntries()
{
    // Each line gives just a name and a caption, so it stays visible, enabled and childless.
    // Menu::addEntry makes a separator of a line whose caption is "-", whatever its name, and a
    // plain action of the others.
    return {
        {"mnuFileAbout", "About Us"},
        {"mnuFileThanks", "Special Thanks"},
        {"mnuFileCopy", "Copyright Information"},
        {"mnuFileDivide", "-"},
        {"mnuFileExit", "Exit"},
    };
}

// The order here is the order on screen, since Menu's constructor walks the children from first to
// last. Separators stand between groups and not at either end: 89 characters in 22 groups take 21
// separators. A new group needs one more, with a name of its own.
Entries characterEntries()
{
    // Handlers are found by these names, so a change to mnuCharactersPelim, mnuCharactersRuvo or
    // mnuCharactersHalrun must be made in frmMain's constructor as well. A mismatch raises no
    // error: raiseClick finds no handler and the choice does nothing. The comparison is
    // case-sensitive.
    return {
        // The Guild of Skytilers, its masters
        {"mnuCharactersAmbrisk", "Ambrisk"},
        {"mnuCharactersDovrel", "Dovrel"},
        {"mnuCharactersKessany", "Kessany"},
        {"mnuCharactersOrlup", "Orlup"},
        {"mnuCharactersThessic", "Thessic"},
        {"mnuCharactersA", "-"},
        // The Long Ladder crew
        {"mnuCharactersBexlow", "Bexlow"},
        {"mnuCharactersCorvet", "Corvet"},
        {"mnuCharactersDunnic", "Dunnic"},
        {"mnuCharactersFennow", "Fennow"},
        {"mnuCharactersGavvy", "Gavvy"},
        {"mnuCharactersHobrin", "Hobrin"},
        {"mnuCharactersIssel", "Issel"},
        {"mnuCharactersLomber", "Lomber"},
        {"mnuCharactersTuckett", "Tuckett"},
        {"mnuCharactersB", "-"},
        // The royal house of Ostrel
        {"mnuCharactersAuvrin", "Auvrin"},
        {"mnuCharactersBelisaw", "Belisaw"},
        {"mnuCharactersCadrith", "Cadrith"},
        {"mnuCharactersEmmeril", "Emmeril"},
        {"mnuCharactersYsolm", "Ysolm"},
        {"mnuCharactersOstavia", "Ostavia"},
        {"mnuCharactersC", "-"},
        // The Wardens of the Four Gutters
        {"mnuCharactersNorvet", "Norvet"},
        {"mnuCharactersEstrum", "Estrum"},
        {"mnuCharactersSoumel", "Soumel"},
        {"mnuCharactersWessick", "Wessick"},
        {"mnuCharactersD", "-"},
        // The ferry twins
        {"mnuCharactersIppa", "Ippa"},
        {"mnuCharactersOppel", "Oppel"},
        {"mnuCharactersE", "-"},
        // The weather clerks
        {"mnuCharactersDampry", "Dampry"},
        {"mnuCharactersMizzelm", "Mizzelm"},
        {"mnuCharactersF", "-"},
        // The Tolvey family, tile makers
        {"mnuCharactersTolvey", "Tolvey"},
        {"mnuCharactersMarrowy", "Marrowy"},
        {"mnuCharactersDessom", "Dessom"},
        {"mnuCharactersAnwick", "Anwick"},
        {"mnuCharactersPelim", "Pelim"},
        {"mnuCharactersRuvo", "Ruvo"},
        {"mnuCharactersTibbet", "Tibbet"},
        {"mnuCharactersQuenna", "Quenna"},
        {"mnuCharactersBurrel", "Burrel"},
        {"mnuCharactersNimsy", "Nimsy"},
        {"mnuCharactersG", "-"},
        // The hermit of the Keystone
        {"mnuCharactersUlvaun", "Ulvaun"},
        {"mnuCharactersi", "-"},
        // The rival glazers
        {"mnuCharactersCeladra", "Celadra"},
        {"mnuCharactersUmbrec", "Umbrec"},
        {"mnuCharactersJ", "-"},
        // The Nadrix salvage company
        {"mnuCharactersNadrix", "Nadrix"},
        {"mnuCharactersSkarrow", "Skarrow"},
        {"mnuCharactersVendle", "Vendle"},
        {"mnuCharactersCrullo", "Crullo"},
        {"mnuCharactersZeffick", "Zeffick"},
        {"mnuCharactersK", "-"},
        // The lamplighters of the moons
        {"mnuCharactersLumett", "Lumett"},
        {"mnuCharactersWickery", "Wickery"},
        {"mnuCharactersL", "-"},
        // The travelling cooks
        {"mnuCharactersPommet", "Pommet"},
        {"mnuCharactersSarsel", "Sarsel"},
        {"mnuCharactersM", "-"},
        // The kiln cat
        {"mnuCharactersCindle", "Cindle"},
        {"mnuCharactersO", "-"},
        // The court of Morvain
        {"mnuCharactersMorvain", "Morvain"},
        {"mnuCharactersSevrane", "Sevrane"},
        {"mnuCharactersGaldreth", "Galdreth"},
        {"mnuCharactersIvrisse", "Ivrisse"},
        {"mnuCharactersThurl", "Thurl"},
        {"mnuCharactersPexil", "Pexil"},
        {"mnuCharactersOndram", "Ondram"},
        {"mnuCharactersVelmis", "Velmis"},
        {"mnuCharactersP", "-"},
        // The judges of the Ilvex Game
        {"mnuCharactersIlvex", "Ilvex"},
        {"mnuCharactersQuillam", "Quillam"},
        {"mnuCharactersParsem", "Parsem"},
        {"mnuCharactersTallick", "Tallick"},
        {"mnuCharactersEdrune", "Edrune"},
        {"mnuCharactersR", "-"},
        // The champions of Erethal
        {"mnuCharactersBrunnel", "Brunnel"},
        {"mnuCharactersJessomy", "Jessomy"},
        {"mnuCharactersKolvet", "Kolvet"},
        {"mnuCharactersMerrox", "Merrox"},
        {"mnuCharactersSabrel", "Sabrel"},
        {"mnuCharactersTorvane", "Torvane"},
        {"mnuCharactersYarrin", "Yarrin"},
        {"mnuCharactersS", "-"},
        // The Jorrin family, star charters
        {"mnuCharactersJorrin", "Jorrin"},
        {"mnuCharactersAldeny", "Aldeny"},
        {"mnuCharactersFiskel", "Fiskel"},
        {"mnuCharactersLinnow", "Linnow"},
        {"mnuCharactersT", "-"},
        // The bell ringers of Underhang
        {"mnuCharactersClemmet", "Clemmet"},
        {"mnuCharactersDorlo", "Dorlo"},
        {"mnuCharactersTinsy", "Tinsy"},
        {"mnuCharactersGombrel", "Gombrel"},
        {"mnuCharactersU", "-"},
        // The crew of the Late Lantern
        {"mnuCharactersHalrun", "Halrun"},
        {"mnuCharactersSefka", "Sefka"},
        {"mnuCharactersBrindo", "Brindo"},
        {"mnuCharactersKetterly", "Ketterly"},
        {"mnuCharactersMosk", "Mosk"},
        {"mnuCharactersV", "-"},
        // The Wemm and its keeper
        {"mnuCharactersWemm", "Wemm"},
        {"mnuCharactersOlwick", "Olwick"},
        {"mnuCharactersW", "-"},
        // The fusions
        {"mnuCharactersPeluvo", "Peluvo"},
        {"mnuCharactersIppopel", "Ippopel"},
        {"mnuCharactersY", "-"},
        // The storyteller
        {"mnuCharactersEvenna", "Evenna"},
    };
}

// The five captions above the separator appear again in powerLevelEntries. The two sets do not get
// mixed up, because a click is looked up by the entry's name and not by its caption.
Entries episodeEntries()
{
    return {
        {"mnuEpisodeOstrel", "Ostrel Saga"},
        {"mnuEpisodeNadrix", "Nadrix Saga"},
        {"mnuEpisodeMorvain", "Morvain Saga"},
        {"mnuEpisodeIlvex", "Ilvex Game"},
        {"mnuEpisodeWemm", "Wemm Saga"},
        {"mnuEpisodeDivide", "-"},
        {"mnuEpisodeEngJap", "English / Japanese Episdoe Conversion"},
    };
}

// One handler map serves the labels and all menus of the form, so a name has to be unique across
// all of them, not just within its list. The prefix sees to that: "Ostrel Saga" is
// mnuPowerLevelsOstrel here and mnuEpisodeOstrel among the episodes.
Entries powerLevelEntries()
{
    return {
        {"mnuPowerLevelsTolvey", "Tolvey Special"},
        {"mnuPowerLevelsJorrin", "Jorrin Special"},
        {"mnuPowerLevelsDivide", "-"},
        {"mnuPowerLevelsOstrel", "Ostrel Saga"},
        {"mnuPowerLevelsNadrix", "Nadrix Saga"},
        {"mnuPowerLevelsMorvain", "Morvain Saga"},
        {"mnuPowerLevelsIlvex", "Ilvex Game"},
        {"mnuPowerLevelsWemm", "Wemm Saga"},
    };
}

Entries vexloraEntries()
{
    // Qt reads an ampersand in an action's text as the mark of a shortcut key, so a caption that
    // is to show one must double it.
    return {
        {"mnuVexloraRules", "Rules"},
        {"mnuVexloraDiv", "-"},
        {"mnuVexloraCharacters", "Character"},
        {"mnuVexloraCombat", "Combat"},
        {"mnuVexloraEnhancement", "Enhancement"},
        {"mnuVexloraEquipment", "Equipment"},
        {"mnuVexloraFlashEffect", "Flash Effect"},
        {"mnuVexloraGlobalEffect", "Global Effect"},
        {"mnuVexloraHaven", "Haven"},
        {"mnuVexloraItem", "Item"},
        {"mnuVexloraLocation", "Location"},
        {"mnuVexloraMajorDisastor", "Major Disastor"},
        {"mnuVexloraMinorDisastor", "Minor Disastor"},
        {"mnuVexloraDiv2", "-"},
        {"mnuVexloraUltra", "Ultra Rare"},
        {"mnuVexloraPromo", "Promotional"},
    };
}

// These become the children of mnuMiscEreth, one level down. Because that entry has children,
// Menu::addEntry builds a nested Menu for it instead of an action. Form::menu searches the top
// level only, so this submenu cannot be popped up by its name.
Entries erethalEntries()
{
    return {
        {"mnuMiscEreth21", "21"},
        {"mnuMiscEreth22", "22"},
        {"mnuMiscEreth23", "23"},
        {"mnuMiscEreth24", "24"},
        {"mnuMiscEreth25", "25"},
        {"mnuMiscEreth26", "26"},
        {"mnuMiscEreth27", "27"},
        {"mnuMiscEreth28", "28"},
    };
}

Entries miscEntries()
{
    // The last two lines name their fields, because positional values would have to spell out
    // visible and enabled before reaching children. Named fields must follow the order in
    // MenuEntry, and those left out keep their defaults. Quiz is shown but cannot be chosen, so it
    // raises no Click.
    return {
        {"mnuMiscTessaryn", "Tessaryn Info"},
        {"mnuMiscDiv", "-"},
        {"mnuMiscFamily", "Family Tree"},
        {"mnuMiscFusions", "Fusions"},
        {"mnuMiscDiv2", "-"},
        {"mnuMiscRuvo", "Ruvo's Battles"},
        {"mnuMiscOstrel", "Ostrel Levels"},
        {.name = "mnuMiscEreth", .caption = "Erethal", .children = erethalEntries()},
        {.name = "mnuMiscQuiz", .caption = "Quiz", .enabled = false},
    };
}
// clang-format on

forms::MenuEntry hiddenMenu(std::string_view name, std::string_view caption, Entries entries)
{
    // The flag marks the menu itself. Menu's constructor applies the flags of the children, so the
    // entries still appear in the pop-up. The name and caption are views, so their text must
    // outlive the form, as literals do.
    return {.name = name, .caption = caption, .visible = false, .children = std::move(entries)};
}

} // namespace

// Runs while frmMain is constructed. The form then keeps the list, and each pop-up is built from
// it.
Entries mainMenus()
{
    // popUpBelow asks for menus by these names. One that does not match makes Form::menu throw
    // std::out_of_range at the click, not at start-up. The order of the six does not matter. The
    // text the user sees in the row comes from mainLayout, so a new caption here leaves the label
    // unchanged.
    return {
        hiddenMenu("mnuFile", "File", fileEntries()),
        hiddenMenu("mnuCharacters", "Characters", characterEntries()),
        hiddenMenu("mnuEpisode", "Episode Information", episodeEntries()),
        hiddenMenu("mnuPowerLevels", "Power Levels", powerLevelEntries()),
        hiddenMenu("mnuVexlora", "Vexlora", vexloraEntries()),
        hiddenMenu("mnuMisc", "Miscellaneous", miscEntries()),
    };
}

} // namespace app
