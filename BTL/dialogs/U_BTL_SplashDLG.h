#pragma once

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "platform/vcl/Animate.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace BTL {
class AIni;
}

/// The start-up and about window. All it shows comes from "Splash.ini" in the product folder and the files beside it.
/// What is missing is left out. A file that cannot be read as what it should be, or a text that is no valid format,
/// raises before the window shows.
class TSplashDLG : public TForm {
public:
    DECLARE_CLASS();
    explicit TSplashDLG(TComponent* owner);

    /// Modeless, without the button bar.
    void ShowSplash();
    void HideSplash();
    /// Modal, with the button bar.
    void Execute();

    void Prepare();
    void PrepareShow();
    void PrepareAnimate();
    void Complete();

    TImage* fImage;
    TLabel* fLabel;
    TRichEdit* fRtf;
    TPanel* fPanel;
    TLabel* fL_HttpProducer;
    TLabel* fL_HttpVendor;
    TButton* fBtn_Ok;
    TAnimate* fAnimate;

    // The format arguments 0 to 3 of the label and the rich text.
    UnicodeString Title;
    UnicodeString ExtraText;
    UnicodeString BuildDate;
    UnicodeString Copyright;

private:
    TLabel* AddLink(const UnicodeString& name);
    void LoadPicture(const BTL::AIni& settings);
    void LoadRichText(const BTL::AIni& settings);
    void PrepareLabel(const BTL::AIni& settings);
    void PrepareButtonBar(const BTL::AIni& settings);
    void PlaceOnScreen(const BTL::AIni& settings);

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void FormClick(TObject* sender);
    void fRtfEnter(TObject* sender);
    void InfoClick(TObject* sender);
    void InfoMouseDownUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    UnicodeString productPath_;
    int cursorToken_ = BTL::AHourGlassCursor::kNoToken;
};

extern TSplashDLG* SplashDLG;
extern BTL::GAuto_FormCreator<TSplashDLG> gSplashDLG;
