/*
 * Decides which printer serves the program and puts off making the system's one until something
 * asks for it. Steps handed in earlier wait in a list and run, in the order given, once that
 * printer exists.
 */
#include "printer/program_printer.h"

#include "printer/remembered_printer.h"
#include "printer/system_printer_loader.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

namespace sq {

namespace {

std::unique_ptr<Printer>& system_printer_slot()
{
    // A local static is made on the first call, so it does not depend on the order in which source
    // files are initialised.
    static std::unique_ptr<Printer> printer;
    return printer;
}

// Not owned: whoever sets it must keep it alive until it is replaced.
Printer* stand_in = nullptr;

// Steps waiting for the system's printer to be made.
std::vector<std::function<void(Printer&)>>& waiting_steps()
{
    static std::vector<std::function<void(Printer&)>> steps;
    return steps;
}

// Qt's print support must be let go while the application object still exists.
void release_system_printer()
{
    system_printer_slot().reset();
}

} // namespace

Printer& system_printer()
{
    auto& slot = system_printer_slot();
    if (!slot) {
        // The slot is filled before the waiting steps run, so a step that asks for the program
        // printer gets this one instead of starting to make another.
        slot = load_system_printer();
        use_remembered_printer(*slot);
        qAddPostRoutine(release_system_printer);
        // The list is emptied before running, so each step runs once.
        const std::vector<std::function<void(Printer&)>> steps = std::move(waiting_steps());
        waiting_steps().clear();
        for (const auto& step : steps)
            step(*slot);
    }
    return *slot;
}

bool system_printer_made()
{
    return system_printer_slot() != nullptr;
}

void with_program_printer(std::function<void(Printer&)> step)
{
    if (stand_in || system_printer_made())
        step(program_printer());
    else
        waiting_steps().push_back(std::move(step));
}

Printer& program_printer()
{
    return stand_in ? *stand_in : system_printer();
}

void replace_program_printer(Printer* printer)
{
    stand_in = printer;
}

} // namespace sq
