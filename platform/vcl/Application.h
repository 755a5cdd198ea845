#pragma once

#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

class TCustomForm;
class TForm;

inline constexpr std::uint16_t HELP_CONTEXT = 1;
inline constexpr std::uint16_t HELP_FINDER = 11;

using TExceptionEvent = TEvent<void(TObject* sender, const UnicodeString& message)>;
/// `callHelp` starts true, and says whether the help file is still to be opened.
using THelpEvent = TEvent<bool(std::uint16_t command, std::int64_t data, bool& callHelp)>;

/// The one application of the process. It frees what it owns when the process ends; a host calls DestroyComponents
/// before it unloads a module.
class TApplication : public TComponent {
public:
    DECLARE_CLASS();
    TApplication() : TComponent(nullptr) {}

    /// Connects to the display, or draws off the screen when there is none or `offScreen` asks for it. From then on
    /// message boxes are windows. The first control does this by itself.
    void Initialize(bool offScreen = false);
    /// Creates a form that the application owns. The first one is the main form.
    template <class T>
    void CreateForm(T*& variable) {
        variable = nullptr;
        variable = platform::Create<T>(this);
        AdoptForm(variable);
    }
    TForm* getMainForm() const;

    /// Shows the main form and handles messages until Terminate.
    void Run();
    /// Also cancels the modal forms.
    void Terminate() { terminated_ = true; }
    bool getTerminated() const { return terminated_; }

    /// Runs what threads are waiting for, and, at most every few milliseconds, input, timers and painting. So it is
    /// cheap enough to be called for each byte. Painting that it has put off is done before a Sleep that is long
    /// enough to be seen. It does nothing outside the main thread.
    void ProcessMessages();
    /// Waits for a message, though not for long, and handles all that have come.
    void HandleMessage();

    /// Reports the exception that is being handled: to the exception event, or else in an error box. Every exception
    /// that leaves an event handler ends here.
    void HandleException(TObject* sender) noexcept;
    void ShowException(const Exception& exception);
    /// As MessageBoxW.
    int MessageBox(const UnicodeString& text, const UnicodeString& caption, std::uint32_t flags);
    void setOnException(TExceptionEvent handler) { onException_ = handler; }

    UnicodeString getExeName() const;
    /// At first the name of the executable.
    UnicodeString getTitle() const;
    void setTitle(const UnicodeString& title) { title_ = title; }
    TIcon* getIcon() { return &icon_; }

    /// The language of Qt's own texts (message-box buttons, file and folder dialogs, standard context menus), as the
    /// user's language file names it: "de", "en_GB". Where Qt has no translation for it, they are English. Until it is
    /// set they follow the system's locale.
    UnicodeString getLanguage() const { return language_; }
    void setLanguage(const UnicodeString& language);

    UnicodeString getHelpFile() const { return helpFile_; }
    void setHelpFile(const UnicodeString& file) { helpFile_ = file; }
    /// Asks the help event, then opens the help file of the active form, or else the application's. False without help.
    bool HelpCommand(std::uint16_t command, std::int64_t data);
    bool HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }
    THelpEvent getOnHelp() const { return onHelp_; }
    void setOnHelp(THelpEvent handler) { onHelp_ = handler; }

private:
    void AdoptForm(TComponent* form);

    platform::Weak<TComponent> mainForm_;
    UnicodeString title_;
    UnicodeString language_;
    UnicodeString helpFile_;
    TIcon icon_;
    bool terminated_ = false;
    TExceptionEvent onException_;
    THelpEvent onHelp_;
};

class TScreen : public TObject {
public:
    /// Any but crDefault is shown over all windows.
    TCursor getCursor() const { return cursor_; }
    void setCursor(TCursor cursor);

    /// Of the primary screen.
    int getWidth() const;
    int getHeight() const;
    /// Around all screens.
    TRect getDesktopRect() const;

    /// The visible form that was last shown or activated, or null.
    TForm* getActiveForm() const;
    /// All forms, the most recently active last.
    const std::vector<TCustomForm*>& getForms() const { return forms_; }

private:
    friend class TCustomForm;

    TCursor cursor_ = crDefault;
    std::vector<TCustomForm*> forms_;
};

extern TApplication* const Application;
extern TScreen* const Screen;
