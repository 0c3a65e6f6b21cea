#include "platform/forms/FormBase.h"

#include "platform/EndProgram.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FramePlacement.h"
#include "platform/forms/InputCodes.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

QPointer<FormBase>& LastActive()
{
    static QPointer<FormBase> form;
    return form;
}

bool IsStrictAncestor(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// Gives each form its key presses before the focused child handles them. Qt
// passes a key press that a child ignores on to its parents, through this
// filter again; such a pass of the same press is recognised and skipped.
class KeyPreview : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            lastPress_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event == lastPress_ && IsStrictAncestor(widget, lastReceiver_)) {
            lastReceiver_ = widget;
            return false;
        }
        lastPress_ = event;
        lastReceiver_ = widget;
        if (auto* form = qobject_cast<FormBase*>(widget->window())) {
            const auto* key = static_cast<QKeyEvent*>(event);
            form->Form_KeyDown(Input::KeyCode(key->key()), Input::ShiftCode(key->modifiers()));
        }
        return false;
    }

private:
    const QEvent* lastPress_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

// Places a window by its frame inside an area of the screen.
void PlaceFrameWithin(QWidget& window, const QRect& area)
{
    // The frame's share of the size; nothing before the window is first shown.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize((area.size() - frame).expandedTo(QSize(1, 1)));
    window.move(area.topLeft());
}

// Keeps a window's whole frame within the screen's free area at the times
// the window manager places the window on its own: when it restores a
// window that never had a place of its own from the maximised state (one
// first shown maximised: its frame may stand partly off the screen, the
// title bar with the buttons that close it above the top), and, for a form
// that asks for it, when it is shown. The frame is taken as the window
// manager reports it at that moment: a restore may change the frame alone,
// with no move or resize of the window that would tell it.
//
// A window that had its place on the screen before it was maximised is left
// to the window manager's restore, which gives that place and size back: the
// window's geometry when it tells the restore is still the maximised one, and
// a place worked out from it would keep the window as big as the screen.
class FrameOnScreen : public QObject {
public:
    explicit FrameOnScreen(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(Name);
    }
    static constexpr const char* Name = "FrameOnScreen";

    static FrameOnScreen* Of(QWidget& window)
    {
        return static_cast<FrameOnScreen*>(window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
    }

    // The program places or sizes the window itself: that place stands.
    void Stop() { checking_ = false; }
    void KeepWhenShown() { whenShown_ = true; }
    // The program gives the window the whole screen before maximising it:
    // the place a restore comes back to is not one on the screen yet.
    void ForgetPlace() { ownPlace_ = false; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange: {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            const bool maximised = window_->windowState() & Qt::WindowMaximized;
            if (maximised && !(change->oldState() & Qt::WindowMaximized))
                Stop();  // the place it had stays as it was
            else if ((change->oldState() & Qt::WindowMaximized) && !maximised) {
                if (!ownPlace_)
                    Check();
                ownPlace_ = true;
            }
            break;
        }
        case QEvent::Show:
            if (!(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
                ownPlace_ = true;
            if (whenShown_)
                Check();
            break;
        case QEvent::Move:
        case QEvent::Resize: Place(); break;
        default: break;
        }
        return false;
    }

private:
    // The window manager may place the window after telling its new state,
    // or frame it a little after it is shown, so the frame is looked at again
    // after the events at hand and each move or resize goes on being checked
    // for a moment; later ones are the user's own.
    void Check()
    {
        checking_ = true;
        const int round = ++round_;
        for (const int delay : {0, 100, 400})
            QTimer::singleShot(delay, this, [this] { Place(); });
        QTimer::singleShot(1000, this, [this, round] {
            if (round == round_)
                checking_ = false;
        });
    }

    void Place()
    {
        if (!checking_ || !window_->isVisible() ||
            (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QWindow* handle = window_->windowHandle();
        const QScreen* screen = window_->screen();
        if (!handle || !screen)
            return;
        // The window's own margins, read afresh: the widget's copy of them is
        // brought up to date only when the window moves or is resized.
        const QRect wanted = window_->geometry();
        const QRect placed = WindowWithinArea(screen->availableGeometry(), handle->frameMargins(), wanted);
        if (placed != wanted)
            window_->setGeometry(placed);
    }

    QWidget* window_;
    bool checking_ = false;
    bool whenShown_ = false;
    // The window has been on the screen in the normal state, where the
    // window manager or the user placed it.
    bool ownPlace_ = false;
    int round_ = 0;
};

void InstallKeyPreview()
{
    static KeyPreview* filter = nullptr;
    if (!filter && qApp) {
        filter = new KeyPreview;
        qApp->installEventFilter(filter);
    }
}

}  // namespace

// The inner area: raises the form's resize event and the mouse events of the
// bare background.
class FormBase::Client : public QWidget {
public:
    explicit Client(FormBase* form) : QWidget(form), form_(form)
    {
        setMouseTracking(true);
        setProperty(PlainBackdropProperty, true);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        form_->Form_Resize();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (OnBackground(*event)) {
            const Input::MouseArgs a = Input::PressArgs(*event);
            form_->Form_MouseDown(a.button, a.shift, a.x, a.y);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (OnBackground(*event)) {
            const Input::MouseArgs a = Input::MoveArgs(*event);
            form_->Form_MouseMove(a.button, a.shift, a.x, a.y);
        }
    }

private:
    // A press that a child passed on (one that does not handle the mouse)
    // is not a press on the form.
    bool OnBackground(const QMouseEvent& event) const { return childAt(event.position().toPoint()) == nullptr; }

    FormBase* form_;
};

FormBase::FormBase(QWidget* parent) : QMainWindow(parent)
{
    InstallKeyPreview();
    client_ = new Client(this);
    setCentralWidget(client_);
    installEventFilter(new FrameOnScreen(this));
    setMouseTracking(true);
}

FormBase::~FormBase() = default;

QMenuBar* FormBase::MenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    return bar;
}

void FormBase::NoteActivated(FormBase* form)
{
    if (LastActive() == form)
        return;
    LastActive() = form;
    form->Form_Activate();
}

FormBase* FormBase::ActiveForm()
{
    return LastActive();
}

void FormBase::KeepFrameOnScreenWhenShown()
{
    FrameOnScreen::Of(*this)->KeepWhenShown();
}

void FormBase::StopKeepingFrameOnScreen()
{
    FrameOnScreen::Of(*this)->Stop();
}

void FormBase::Show()
{
    if (!isVisible())
        show();
    // The offscreen platform of the tests cannot raise windows and says so.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    NoteActivated(this);
}

void FormBase::Hide()
{
    hide();
}

bool FormBase::Unload()
{
    if (!ProgramEnding()) {
        int cancel = 0;
        Form_QueryUnload(cancel, vbFormCode);
        if (cancel != 0 && !ProgramEnding())
            return false;
        cancel = 0;
        Form_Unload(cancel);
        if (cancel != 0 && !ProgramEnding())
            return false;
    }
    hide();
    Forget();
    return true;
}

void FormBase::Forget()
{
    if (!forget_)
        return;  // not made by an accessor: its owner keeps it
    auto forget = std::move(forget_);
    forget_ = nullptr;
    forget();
    deleteLater();
}

bool FormBase::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        NoteActivated(this);
    return QMainWindow::event(event);
}

void FormBase::closeEvent(QCloseEvent* event)
{
    if (!ProgramEnding()) {
        int cancel = 0;
        Form_QueryUnload(cancel, vbFormControlMenu);
        if (cancel != 0 && !ProgramEnding()) {
            event->ignore();
            return;
        }
        cancel = 0;
        Form_Unload(cancel);
        if (cancel != 0 && !ProgramEnding()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    Forget();
}

void FormBase::hideEvent(QHideEvent* event)
{
    // Minimising is a hide of the window system's; only a real hide makes the
    // form stop being the active one.
    if (!event->spontaneous() && LastActive() == this)
        LastActive() = nullptr;
    QMainWindow::hideEvent(event);
}

void FormBase::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string FormBase::Caption() const
{
    return windowTitle().toStdString();
}

void FormBase::SetBackColor(long color)
{
    backColor_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, Colors::ToQColor(color));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

int FormBase::WindowState() const
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return vbMinimized;
    if (state & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void FormBase::SetWindowState(int state)
{
    switch (state) {
    case vbMinimized: setWindowState(Qt::WindowMinimized); break;
    case vbMaximized:
        // Where no window manager maximises, the window takes the screen's
        // free area itself. It is placed by its frame, so that the window
        // manager's restore brings the title bar back on the screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            PlaceFrameWithin(*this, screen->availableGeometry());
            FrameOnScreen::Of(*this)->ForgetPlace();
        }
        setWindowState(Qt::WindowMaximized);
        break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

void FormBase::Move(double left, double top, double width, double height)
{
    StopKeepingFrameOnScreen();
    Twips::Move(this, left, top, width, height);
    // The old toolkit placed a form by its outer edge: the window manager's
    // frame and title bar stand at (left, top), the inner area below them.
    // A window's move places its frame (left and top read it back).
    move(Twips::ToPixels(left), Twips::ToPixels(top));
}

double FormBase::Left() const
{
    return Twips::Left(this);
}

double FormBase::Top() const
{
    return Twips::Top(this);
}

double FormBase::Width() const
{
    return Twips::Width(this);
}

double FormBase::Height() const
{
    return Twips::Height(this);
}

void FormBase::SyncLayout() const
{
    if (isVisible())
        return;  // a shown form is laid out by its own resize
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
}

double FormBase::ScaleWidth() const
{
    SyncLayout();
    return Twips::Width(client_);
}

double FormBase::ScaleHeight() const
{
    SyncLayout();
    return Twips::Height(client_);
}

void FormBase::SetClientSize(double width, double height)
{
    StopKeepingFrameOnScreen();
    SyncLayout();
    const QSize frame = size() - client_->size();
    resize(Twips::ToPixels(width) + frame.width(), Twips::ToPixels(height) + frame.height());
    SyncLayout();
    Twips::NoteSize(client_, width, height);
}
