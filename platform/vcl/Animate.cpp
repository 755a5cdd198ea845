/*
 * Plays uncompressed AVI files as a control. Setting the file name only forgets the old frames;
 * Open() reads the file through Movie, which decodes all frames at once, and keeps them until the
 * name changes. Activating the control opens the animation and starts the timer, whose ticks
 * advance frame_ and request a repaint. Frame numbers count from 1, and FirstFrame() and
 * LastFrame() limit the played range to the frames that exist.
 */
#include "platform/vcl/Animate.h"

#include <algorithm>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/Streams.h"
#include "platform/vcl/private/Dib.h"

using platform::NumberAt;
using platform::Slice;

namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr int kDeepestList = 4;
constexpr std::size_t kCompressionOffset = 16;
constexpr std::uint32_t kShortestFrameTime = 10;

/// The first video stream of an AVI file.
class Movie {
public:
    explicit Movie(std::string_view file) {
        if (Slice(file, 0, kTagSize) != "RIFF" || Slice(file, kChunkHeaderSize, kTagSize) != "AVI ") {
            throw EInvalidGraphic(u"The file is no AVI animation");
        }
        // The slice starts at the "AVI " tag, which stands where a nested list has its type, so
        // ReadList() can skip both alike.
        ReadList(Slice(file, kChunkHeaderSize, NumberAt<std::uint32_t>(file, kTagSize)), 0);
        if (frames.empty()) {
            throw EInvalidGraphic(u"The animation has no frames");
        }
    }

    std::vector<std::shared_ptr<TBitmap>> frames;
    std::uint32_t frameTime = kShortestFrameTime;

private:
    void ReadList(std::string_view list, int depth) {
        for (std::size_t offset = kTagSize; offset + kChunkHeaderSize <= list.size();) {
            const std::string_view tag = list.substr(offset, kTagSize);
            const auto body = Slice(list, offset + kChunkHeaderSize, NumberAt<std::uint32_t>(list, offset + kTagSize));
            // The limit bounds the recursion. A list nested deeper goes to ReadChunk(), which
            // ignores its tag.
            if (tag == "LIST" && depth < kDeepestList) {
                ReadList(body, depth + 1);
            } else {
                ReadChunk(tag, body);
            }
            // Chunks are padded to an even length: a body of 5 bytes takes 8 + 5 + 1 = 14.
            offset += kChunkHeaderSize + body.size() + body.size() % 2;
        }
    }

    void ReadChunk(std::string_view tag, std::string_view body) {
        if (tag == "avih") {
            // The header gives microseconds per frame and the timer takes milliseconds: 40000
            // becomes 40.
            frameTime = std::max(NumberAt<std::uint32_t>(body, 0) / 1000, kShortestFrameTime);
        } else if (tag == "strh") {
            if (stream_.IsEmpty() && body.starts_with("vids")) {
                stream_ = FormatString("%02d", streamCount_);
            }
            // Streams of every kind count, because chunk tags use the number among all streams. If
            // sound comes first, the video is stream "01" and its frames are tagged "01db" or
            // "01dc".
            ++streamCount_;
        } else if (tag == "strf" && !stream_.IsEmpty() && format_.empty()) {
            if (NumberAt<std::uint32_t>(body, kCompressionOffset) != 0) {
                throw EInvalidGraphic(u"Compressed animations are not supported");
            }
            // This is a view into the file's bytes, which must therefore stay alive while the
            // chunks are read.
            format_ = body;
        } else if (!format_.empty() && tag.starts_with(stream_.view()) &&
                   (tag.ends_with("db") || tag.ends_with("dc"))) {
            AddFrame(body);
        }
    }

    void AddFrame(std::string_view pixels) {
        if (!pixels.empty()) {
            frames.push_back(std::make_shared<TBitmap>());
            frames.back()->setImage(platform::DecodeDib(format_, pixels));
        } else if (!frames.empty()) {
            // An empty chunk repeats the previous frame, so both entries share one bitmap. Before
            // the first frame it is ignored.
            frames.push_back(frames.back());
        }
    }

    int streamCount_ = 0;
    AnsiString stream_;  // The two digits that start the tags of its chunks.
    std::string_view format_;
};

}  // namespace

DEFINE_CLASS(TAnimate, TCustomControl, PROPERTY(FileName), PROPERTY(AutoSize), PROPERTY(Center), PROPERTY(Repetitions),
             PROPERTY(StartFrame), PROPERTY(StopFrame), PROPERTY(Transparent), PROPERTY(Active))

TAnimate::TAnimate(TComponent* owner) : TCustomControl(owner), timer_(AddComponent<TTimer>({})) {
    timer_->setEnabled(false);
    timer_->setOnTimer(Bind<&TAnimate::NextFrame>(this));
}

void TAnimate::setFileName(const UnicodeString& name) {
    timer_->setEnabled(false);
    fileName_ = name;
    frames_.clear();
    Invalidate();
}

void TAnimate::Open() {
    if (frames_.empty()) {
        TMemoryStream file;
        file.LoadFromFile(fileName_);
        Movie movie(file.getBytes());
        frames_ = std::move(movie.frames);
        timer_->setInterval(movie.frameTime);
        // The bounds are set again so that AutoSize can take effect now that the frame size is
        // known.
        setBoundsRect(getBoundsRect());
    }
    frame_ = FirstFrame();
    Invalidate();
}

void TAnimate::setActive(bool active) {
    // Activating a running animation again neither rewinds it nor resets its count. If Open()
    // throws, the timer stays off.
    if (active && !getActive()) {
        Open();
        played_ = 0;
    }
    timer_->setEnabled(active);
}

void TAnimate::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    setBoundsRect(getBoundsRect());
}

void TAnimate::setCenter(bool center) {
    center_ = center;
    Invalidate();
}

void TAnimate::setTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void TAnimate::SetBounds(int left, int top, int width, int height) {
    if (autoSize_ && !frames_.empty()) {
        width = frames_.front()->getWidth();
        height = frames_.front()->getHeight();
    }
    TCustomControl::SetBounds(left, top, width, height);
}

int TAnimate::FirstFrame() const {
    // Needs loaded frames, because std::clamp requires a lower limit no greater than the upper
    // one.
    return std::clamp(startFrame_, 1, getFrameCount());
}

int TAnimate::LastFrame() const {
    // Zero or less means the last frame. A stop before the start is raised to it: start 5 and stop
    // 3 play frame 5 alone.
    return stopFrame_ > 0 ? std::clamp(stopFrame_, FirstFrame(), getFrameCount()) : getFrameCount();
}

void TAnimate::NextFrame(TObject*) {
    if (frame_ < LastFrame()) {
        // With 2 repetitions the first pass ends by rewinding and the second by stopping on the
        // last frame. With 0 the passes are not counted and the animation loops until it is
        // deactivated.
        ++frame_;
    } else if (repetitions_ > 0 && ++played_ >= repetitions_) {
        timer_->setEnabled(false);
    } else {
        frame_ = FirstFrame();
    }
    Invalidate();
}

void TAnimate::Paint() {
    if (frames_.empty()) {
        return;
    }
    TBitmap* frame = frames_[frame_ - 1].get();
    frame->setTransparent(transparent_);
    // A frame larger than the control gets a negative offset and is cut on both sides: 100 wide
    // with a frame of 120 gives -10.
    getCanvas()->Draw(center_ ? (getWidth() - frame->getWidth()) / 2 : 0,
                      center_ ? (getHeight() - frame->getHeight()) / 2 : 0, frame);
}
