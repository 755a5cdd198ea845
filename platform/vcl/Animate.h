#pragma once

#include "platform/vcl/Controls.h"
#include "platform/vcl/Timer.h"

/// Plays an AVI file of uncompressed frames, without sound. Frames count from 1.
class TAnimate : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TAnimate(TComponent* owner);

    UnicodeString getFileName() const { return fileName_; }
    /// Stops, and forgets the former file's frames.
    void setFileName(const UnicodeString& name);
    /// Reads the file, unless that is done, and shows the start frame. Raises the stream's exceptions, and
    /// EInvalidGraphic for a file that is damaged or compressed.
    void Open();
    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    /// The frame that shows; 0 until the file is open.
    int getCurrentFrame() const { return frames_.empty() ? 0 : frame_; }

    /// Starting opens the file. It stops by itself after the last repetition.
    bool getActive() const { return timer_->getEnabled(); }
    void setActive(bool active);
    /// 0 for ever.
    int getRepetitions() const { return repetitions_; }
    void setRepetitions(int count) { repetitions_ = count; }
    int getStartFrame() const { return startFrame_; }
    void setStartFrame(int frame) { startFrame_ = frame; }
    /// 0 for the file's last frame.
    int getStopFrame() const { return stopFrame_; }
    void setStopFrame(int frame) { stopFrame_ = frame; }

    /// On at first: once the file is open, the control has the size of its frames.
    bool getAutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool getCenter() const { return center_; }
    void setCenter(bool center);
    /// Whether the control's colour takes the place of that of each frame's bottom left pixel.
    bool getTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void Paint() override;

private:
    int FirstFrame() const;
    int LastFrame() const;
    void NextFrame(TObject* sender);

    TTimer* timer_;
    UnicodeString fileName_;
    std::vector<std::shared_ptr<TBitmap>> frames_;  // A frame may repeat the one before.
    int frame_ = 1;
    int played_ = 0;
    int repetitions_ = 0;
    int startFrame_ = 1;
    int stopFrame_ = 0;
    bool autoSize_ = true;
    bool center_ = true;
    bool transparent_ = false;
};
