// Input as the window system delivers it: to the window, from where Qt finds the widget.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "tests/platform/vcl/SampleForm.h"

namespace {

class WindowInput : public testing::Test {
protected:
    WindowInput() {
        picture->setOnMouseDown(Bind<&WindowInput::Down>(this));
        picture->setOnMouseUp(Bind<&WindowInput::Up>(this));
        picture->setOnClick(clicked);
        form.Show();
    }

    void ClickPicture() {
        // Five in from the corner is well inside the picture's 40 by 40. The event needs the same
        // point twice, relative to the window and on the screen.
        const TPoint onScreen = picture->ClientToScreen({5, 5});
        const QPoint global(onScreen.X, onScreen.Y);
        QWindow* window = form.getWidget()->windowHandle();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left is held after the press, and
            // nothing after the release.
            QMouseEvent event(type, window->mapFromGlobal(global), global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
    }

    // Hides the picture in the middle of the click, before the release is sent.
    void Down(TObject*, TMouseButton, TShiftState, int, int) { picture->setVisible(!hideOnPress); }
    void Up(TObject*, TMouseButton, TShiftState, int, int) { ++releases; }

    test::TSampleForm form;
    // form has to be declared first, since this initializer already adds to it.
    TImage* picture = form.AddControl<TImage>(u"Picture", &form, Bounds(10, 80, 40, 40));
    test::Handler clicked;
    bool hideOnPress = false;
    int releases = 0;
};

TEST_F(WindowInput, AControlThatHidesWhenPressedGetsTheReleaseButNoClick) {
    ClickPicture();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicked.calls, 1);

    hideOnPress = true;
    ClickPicture();
    EXPECT_EQ(releases, 2);
    // The count runs on over both clicks, so 1 means that the second added nothing.
    EXPECT_EQ(clicked.calls, 1);
}

}  // namespace
