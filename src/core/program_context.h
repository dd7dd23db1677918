#pragma once
// The program-wide state that windows really share: settings, the case-file and
// hand-over flags, and the services that stand in for the desktop (the main window's
// command mailbox is reached through one of them). One instance per program run; tests
// install a fresh one per test (ScopedProgramContext). Pure routines never read it:
// windows pass the pieces they need as arguments. A file that uses some of its parts
// includes only their headers (below) and calls their accessors; one that reads only
// the settings includes core/current_settings.h, one that only holds a
// ScopedProgramContext core/scoped_program_context.h, one that only names a mailbox
// code core/mailbox.h.

#include <QtCore/QString>

#include "core/adf_request.h"
#include "core/compute_flags.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/report_choices.h"
#include "core/run_constants.h"
#include "core/scoped_program_context.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/truck_charts.h"
#include "core/vehicle_programs.h"

namespace molvane {

// Made of parts a file can reach on their own, each with its own header and accessor
// (runConstants(), graphicsPalette(), programPaths(), helperPrograms(), vehiclePrograms(),
// sessionFlags(), computeFlags(), handoverFlags(), adfRequest(), programServices(),
// reportChoices(), truckCharts(); currentSettings() for the settings, currentPrompter() and the other
// services' accessors in the services' own headers), so that a change to one part, or
// to the members kept here, recompiles only the files that use it. The whole context
// is for the files that build, install or walk all of it.
class ProgramContext : public RunConstants,
                       public GraphicsPalette,
                       public ProgramPaths,
                       public HelperPrograms,
                       public VehiclePrograms,
                       public SessionFlags,
                       public ComputeFlags,
                       public HandoverFlags,
                       public AdfRequest,
                       public ProgramServices,
                       public ReportChoices,
                       public TruckCharts {
public:
    ProgramContext();
    ~ProgramContext();
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // The instance in force. Always valid: a default one exists from the start.
    static ProgramContext& current();

    // ---- Start-up ----------------------------------------------------------------
    bool SecondPass = false;
    bool OnlineCheckDone = false;
    QString CommandLineFile;
    bool SilentConfigSave = false;

    // ---- Settings ---------------------------------------------------------------
    Settings settings;  // CfgOpt, DecimalPlaces, Gravity
    bool ToolbarHidden = false, StatusBarHidden = false;
    bool FullScreen = false;
    double StoredBuildDate = 0;
    // Id of the last start-up news message the user declined: read from the settings
    // file into both, written back from SuppressedNewsIdOut.
    QString SuppressedNewsId, SuppressedNewsIdOut;

    // No window keeps its own state here: a window's table page, Auto~Cycler position,
    // replay span or slow-motion factor belongs to that window (two open windows must
    // never share them). A procedure hands a value to the next one as an argument and
    // gets an answer (a question's, a form's, a request's) as its return value; whether
    // a factor is ready is the request's own state (AdfReady), the end without the exit
    // question, the help in force and the pending mailbox code the main window's, the
    // copies of a printing run the report session's.

private:
    friend class ScopedProgramContext;
    static ProgramContext* s_current;
};

inline ProgramContext& ctx() { return ProgramContext::current(); }

}  // namespace molvane
