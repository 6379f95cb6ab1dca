#include "forms/program.h"

#include "forms/form.h"
#include "forms/qt/runtime.h"

#include <cstdlib>

namespace forms {

void start(const Program& program)
{
    // std::exit unwinds nothing, so the runtime gets a scope of its own to end in.
    {
        qt::Runtime runtime(program.name, program.title);
        program.startupForm.Show();
        runtime.runUntilNoWindowIsLoaded();
        program.startupForm.Terminate();
    }
    std::exit(EXIT_SUCCESS);
}

void endAtOnce()
{
    // We are deep inside Qt's event delivery, where nothing can be torn down safely. There is no
    // need to: the X server removes all of a program's windows together when it exits.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace forms
