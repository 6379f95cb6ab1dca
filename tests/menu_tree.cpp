// The journeys see captions only. This checks the names, by which handlers are bound.

#include "app/main_menus.h"

#include <iostream>
#include <set>
#include <string>

namespace {

struct Survey {
    std::set<std::string_view> names;
    int faults = 0;

    // A broken rule is printed and counted but does not stop the walk, so one run can report
    // several.
    void expect(bool holds, std::string_view subject, std::string_view rule)
    {
        if (holds)
            return;
        std::cerr << subject << ": " << rule << '\n';
        ++faults;
    }

    void visit(const forms::MenuEntry& entry, std::string_view parent)
    {
        // A duplicate fails the insert, so it also lowers the count that main compares with 169.
        expect(names.insert(entry.name).second, entry.name, "every name is unique");
        expect(entry.name.starts_with(parent), entry.name, "a name begins with its parent's");
        // The parent is "mnu" for the entries main passes in; below them it is the enclosing
        // entry's name.
        expect(entry.visible == (parent != "mnu"), entry.name, "only the six menus are hidden");
        // With the 13 letters of mnuCharacters cut off, the rest of the name must equal the
        // caption.
        if (parent == "mnuCharacters" && !entry.isSeparator())
            expect(entry.name.substr(parent.size()) == entry.caption, entry.name,
                   "a character's entry is named after the character");
        for (const forms::MenuEntry& child : entry.children)
            visit(child, entry.name);
    }
};

} // namespace

int main()
{
    Survey survey;
    for (const forms::MenuEntry& menu : app::mainMenus())
        survey.visit(menu, "mnu");
    survey.expect(survey.names.size() == 169, "the tree", "there are 169 entries");
    return survey.faults == 0 ? 0 : 1;
}
