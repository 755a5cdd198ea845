/*
 * Runs the add-in without a window, with prepared answers in place of a user. RunBatch puts the
 * application off screen, builds a Batch and calls Run, which loads the add-in, detects and
 * measures if asked, and then clicks the menu entry of the command. Meanwhile the dialogs and
 * message boxes that come up call back into the same object, which answers them from the options.
 * What goes wrong is gathered in failed_, which decides the result of Run. Lines labelled "host"
 * go to stderr, all others to stdout.
 */
#include "standins/host/Batch.h"

#include <cstdio>
#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Script.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/UiScript.h"
#include "standins/host/AddInModule.h"

namespace host {
namespace {

// Both ends belong to the range: 200 and 204 must lead to a commit in RunCommand, while 205 need
// not.
constexpr std::int32_t kFirstImportCommand = 200;
constexpr std::int32_t kLastImportCommand = 204;

// Prints one message as exactly one line, so that a reader of the output can go line by line. The
// text comes by value because it is altered here.
void Print(const char* label, UnicodeString text, std::FILE* stream = stdout) {
    text = StringReplace(text, sLineBreak, u" ", rfReplaceAll);
    // Runs after the line breaks are gone, so that a break of two characters has become one space
    // and not two. What is left, such as a tab, becomes a space too.
    std::ranges::replace_if(
        text, [](char16_t character) { return character < u' '; }, u' ');
    std::fprintf(stream, "%s: %s\n", label, ToUtf8(text).c_str());
    // Flushed each time, so that the lines of stdout and stderr keep their order and none is lost
    // if the add-in ends the process.
    std::fflush(stream);
}

const char* Label(platform::MessageKind kind) {
    switch (kind) {
        case platform::MessageKind::Warning: return "warning";
        case platform::MessageKind::Error: return "error";
        case platform::MessageKind::Confirmation: return "confirmation";
        default: return "information";
    }
}

// An empty optional is how the script tells a dialog that it is cancelled, so an option that was
// not given must not be passed on as an empty path.
std::optional<UnicodeString> UnlessEmpty(const UnicodeString& path) {
    return path.IsEmpty() ? std::nullopt : std::optional(path);
}

/// The path as the caller wrote it, rather than in the add-in's Windows form.
UnicodeString Native(const UnicodeString& path) {
    return FromUtf8(platform::ToNativePath(path));
}

class Batch : public platform::UiScript {
public:
    // Keeps references to both arguments, so they must outlive the object. From here on the
    // platform holds its address, so it must stay where it is until the destructor runs.
    Batch(Host& host, const Options& options) : host_(host), options_(options) {
        for (const UnicodeString& step : options.steps) {
            steps_.Add(step);
        }
        platform::SetUiScript(this);
        Application->setOnException(Bind<&Batch::ExceptionArrived>(this));
    }

    // Takes back both registrations, which would otherwise point to a dead object.
    ~Batch() override {
        Application->setOnException(nullptr);
        platform::SetUiScript(nullptr);
    }

    bool Run() {
        {
            // Lives only to the end of the inner block. The add-in is thus unloaded before the
            // leftovers below are looked at, and a step or answer used during unloading still
            // counts.
            const AddInModule module(host_);
            // A command would work on the wrong tester, or none.
            if (!options_.detect || Guarded([&] { return DetectAndMeasure(); })) {
                RunCommand();
            }
        }
        // Leftover steps and unused answers are only reported. They do not change the result.
        for (const UnicodeString& step : steps_.getRemaining()) {
            Print("host", u"no dialog took the step " + step, stderr);
        }
        // An answer that no dialog asked for is a sign that the add-in took another road than the caller meant.
        // Whether the add-in asks for a file or a folder is its option, which a new user does not know of.
        if (!options_.file.IsEmpty() && !fileAsked_) {
            Print("host",
                  u"no file dialog took the answer --file " + Native(options_.file) +
                      (folderAsked_ ? u": a folder dialog asked in its place, as the add-in does while it offers to "
                                      u"import all files of a folder; give --folder, or switch that option off"
                                    : u""),
                  stderr);
        }
        if (!options_.folder.IsEmpty() && !folderAsked_) {
            Print("host",
                  u"no folder dialog took the answer --folder " + Native(options_.folder) +
                      (fileAsked_ ? u": a file dialog asked in its place, as the add-in does unless it offers to "
                                    u"import all files of a folder; give --file, or switch that option on"
                                  : u""),
                  stderr);
        }
        return !failed_;
    }

private:
    // Takes the first OK or Yes in the order of the buttons, otherwise the default: Yes/No gives
    // Yes, Retry/Cancel gives the default button. An error box is printed but does not by itself
    // count as a failure.
    int AnswerMessageBox(const platform::Message& message) override {
        Print(Label(message.kind), message.text);
        const auto agreeing = std::ranges::find_if(message.buttons, [](int id) { return id == IDOK || id == IDYES; });
        return agreeing == message.buttons.end() ? message.defaultButton : *agreeing;
    }

    void OperateForm(TCustomForm& form) override { steps_.Operate(form); }
    void FormTimedOut(TCustomForm& form) override {
        const UnicodeString name = form.getName() + u" (" + form.getCaption() + u")";
        Print("host", u"the dialog " + name + u" was cancelled, since no --do step closed it", stderr);
    }
    std::optional<UnicodeString> ChooseFile() override {
        return Answer(options_.file, fileAsked_, u"file", FileExists);
    }
    std::optional<UnicodeString> ChooseFolder() override {
        return Answer(options_.folder, folderAsked_, u"folder", DirectoryExists);
    }

    /// The window's dialogs take only a file or folder that is there, and so does this answer.
    static std::optional<UnicodeString> Answer(const UnicodeString& path, bool& asked, const UnicodeString& kind,
                                               bool (*exists)(const UnicodeString&)) {
        // Set before the path is checked, so that an answer refused below is not reported by Run a
        // second time as one that no dialog took.
        asked = true;
        const UnicodeString cancelled = u"the " + kind + u" dialog was cancelled, since ";
        if (path.IsEmpty()) {
            Print("host", cancelled + u"no --" + kind + u" answered it", stderr);
        } else if (!exists(path)) {
            Print("host", cancelled + Missing(path, kind), stderr);
            return std::nullopt;
        }
        // An empty path also gets here, after its notice, and becomes a cancelled dialog.
        return UnlessEmpty(path);
    }

    /// Why the answer is not one: a folder given as a file, or the reverse, is a slip that the user can mend.
    static UnicodeString Missing(const UnicodeString& path, const UnicodeString& kind) {
        if (kind == u"file" && DirectoryExists(path)) {
            return Native(path) +
                   u" is a folder: give a file in it with --file, or the folder with --folder while "
                   u"the add-in offers to import all files of a folder";
        }
        if (kind == u"folder" && FileExists(path)) {
            return Native(path) + u" is a file: give it with --file, or its folder with --folder";
        }
        return u"there is no " + kind + u" " + Native(path);
    }

    void ExceptionArrived(TObject*, const UnicodeString& message) {
        failed_ = true;
        Print("error", message);
    }

    /// Runs work that answers whether it succeeded.
    bool Guarded(auto work) {
        // Success needs work to return true; false and an exception both end at failed_.
        // HandleException is not given the exception, so it has to be called inside the catch,
        // while that is still the current one.
        try {
            if (work()) {
                return true;
            }
        } catch (...) {
            Application->HandleException(nullptr);
        }
        failed_ = true;
        return false;
    }

    bool DetectAndMeasure() {
        const std::vector<Tester*> found = host_.testers.Detect();
        if (found.empty()) {
            Print("host", u"no tester was found", stderr);
            return false;
        }
        for (const Tester* tester : found) {
            Print("tester", host_.testers.Model(*tester) + u" on " + host_.testers.Port(*tester));
        }
        // Each measurement has its own guard, so one that fails does not stop the next. The method
        // still returns true, and the command runs, but failed_ stays set.
        for (const UnicodeString& function : options_.measurements) {
            Guarded([&] { return Measure(*found.front(), function); });
        }
        return true;
    }

    bool Measure(const Tester& tester, const UnicodeString& function) {
        if (!host_.testers.Offers(tester, function)) {
            Print("host", u"the tester offers no function " + function + u"; it offers " + Offered(tester), stderr);
            return false;
        }
        const auto results = host_.testers.Measure(tester, function);
        // No value means that the measurement did not take place, which is a failure; an empty
        // list of results is not.
        if (!results) {
            Print("host", function + u" was not measured", stderr);
            return false;
        }
        for (const AW::CResultBlock& result : *results) {
            Print("result", ResultText(result));
        }
        return true;
    }

    /// The names that the window's list of functions shows for the tester.
    UnicodeString Offered(const Tester& tester) {
        UnicodeString names;
        if (const DeviceModule* module = host_.testers.ModuleOf(tester)) {
            for (const MeasuringFunction& function : module->functions) {
                if (host_.testers.Offers(tester, function.name)) {
                    names += (names.IsEmpty() ? u"" : u", ") + function.name;
                }
            }
        }
        return names.IsEmpty() ? UnicodeString(u"none") : names;
    }

    /// As a user reaches an entry: each submenu above it opens first, and tells the add-in so, which may switch its
    /// entries on or off.
    void OpenMenusAbove(const MenuEntry& entry) {
        // Goes up first and clicks on the way back, so the outermost menu opens first. For A > B >
        // C, A is clicked, then B; C is left to the caller.
        if (entry.parent) {
            OpenMenusAbove(*entry.parent);
            host_.menus.Click(*entry.parent);
        }
    }

    static UnicodeString SwitchedOff(const MenuEntry& entry) {
        UnicodeString path;
        // Walks from the entry to the top and puts each caption in front: "C", then "B > C", then
        // "A > B > C".
        for (const MenuEntry* step = &entry; step; step = step->parent) {
            path = StripHotkey(step->Item().getCaption()) + (path.IsEmpty() ? u"" : u" > ") + path;
        }
        return u"The menu entry \"" + path + u"\" (command " + IntToStr(entry.command) +
               u") is switched off, so it was not clicked. The add-in switches off what it cannot do now, such as a "
               u"help or a manual whose file is not installed.";
    }

    void RunCommand() {
        if (!options_.command) {
            return;
        }
        const std::int32_t command = *options_.command;
        const MenuEntry* entry = host_.menus.Find(command);
        if (!entry) {
            // Thrown outside Guarded, so it leaves Run and reaches the caller of RunBatch.
            throw std::invalid_argument("no menu entry has the command " + std::to_string(command));
        }
        // The counters also hold what loading and measuring did, so only the differences belong to
        // this command.
        const int commitsBefore = host_.storage.Commits();
        const std::int64_t reportsBefore = host_.storage.CommittedReports();
        const std::int64_t statementsBefore = host_.storage.Statements();
        host_.storage.FailWrite(options_.failingWrite);
        Guarded([&] {
            OpenMenusAbove(*entry);
            // Asked only after the menus above have opened, since that may switch the entry on or
            // off.
            if (!entry->Item().getEnabled()) {
                throw Exception(SwitchedOff(*entry));
            }
            host_.menus.Click(*entry);
            return true;
        });
        // A guard of its own, so that the command is ended even when the click failed.
        Guarded([&] {
            host_.EndCommand();
            return true;
        });
        if (command >= kFirstImportCommand && command <= kLastImportCommand) {
            Print("reports written", IntToStr(host_.storage.CommittedReports() - reportsBefore));
            // An import that commits nothing has failed, even without an error: with 3 commits
            // before and 3 after, failed_ is set; with 4 after, it keeps its value.
            failed_ |= host_.storage.Commits() == commitsBefore;
        }
        if (options_.countStatements) {
            Print("statements run", IntToStr(host_.storage.Statements() - statementsBefore));
        }
    }

    Host& host_;
    const Options& options_;
    platform::FormSteps steps_;
    bool fileAsked_ = false;
    bool folderAsked_ = false;
    // Only ever set, never cleared, so a later success cannot hide an earlier failure.
    bool failed_ = false;
};

}  // namespace

bool RunBatch(Host& host, const Options& options) {
    // Must come before the Batch, whose constructor already registers with the application.
    Application->Initialize(/*offScreen*/ true);
    return Batch(host, options).Run();
}

}  // namespace host
