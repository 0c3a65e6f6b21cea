#pragma once

#include <QMainWindow>

#include <functional>
#include <string>

class QMenuBar;

template <class Form>
class SingleForm;

// The base of every form frmX: a main window whose inner area (client()) holds
// the controls at their twips places, with the old toolkit's form events.
//
// Activation: Form_Activate runs when the form becomes the active window among
// the program's own forms, also at its first showing. A message box or input
// box closing over it, or the user coming back from another application,
// does not count: only a change of the active form among forms does. A
// hidden form is no longer the active one, so showing it again counts.
// Show() makes the form the active one at once, so its Form_Activate has run
// when Show() returns; the window system's later activation then finds
// nothing changed.
//
// Closing: a close request runs Form_QueryUnload(cancel, vbFormControlMenu)
// and Form_Unload(cancel); a cancel that is set keeps the window open. Once
// ProgramEnding() is true every close is accepted without running them.
//
// Keys: Form_KeyDown receives every key pressed in the form, whatever child
// has the focus, before that child handles it.
//
// Mouse: Form_MouseDown and Form_MouseMove come from the bare inner area only;
// a press on a child control goes to that control.
class FormBase : public QMainWindow {
    Q_OBJECT
public:
    // Why a form unloads, as Form_QueryUnload receives it.
    enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
    enum State : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

    explicit FormBase(QWidget* parent = nullptr);
    ~FormBase() override;

    // The form's events. Form_Load is run by the form's accessor on first use.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_KeyDown(int keyCode, int shift) {}
    virtual void Form_MouseDown(int button, int shift, double x, double y) {}
    virtual void Form_MouseMove(int button, int shift, double x, double y) {}

    // The inner area below the menu bar: the parent of the form's controls.
    QWidget* client() const { return client_; }
    // The form's menu bar, never a native or global one.
    QMenuBar* MenuBar();

    void Show();
    void Hide();
    bool Visible() const { return !isHidden(); }
    // The old Unload statement: runs Form_QueryUnload(cancel, vbFormCode) and
    // Form_Unload; unless cancelled the form is hidden and, when its accessor
    // made it, forgotten, so the next touch loads it afresh (its controls and
    // members start again from the constructor and Form_Load). False when
    // cancelled.
    bool Unload();

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // The inner area's colour (a colour number).
    void SetBackColor(long color);
    long BackColor() const { return backColor_; }
    int WindowState() const;
    void SetWindowState(int state);

    // Place and size of the window in twips: the place is that of its frame
    // (title bar included), as the old toolkit placed a form; the size is
    // that of the window inside the frame.
    void Move(double left, double top, double width, double height);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    // The inner area's size in twips, what the resize rules work with.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sizes the window so that its inner area has this size.
    void SetClientSize(double width, double height);
    // Each time the form is shown, its whole frame is brought within the
    // screen's free area once the window manager has framed it: moved in,
    // and shrunk where it is bigger (a page-sized form on a smaller screen).
    void KeepFrameOnScreenWhenShown();
    // Lays out a form that is not shown, so that its inner area has its
    // final size (used before it is printed without being shown).
    void SyncLayout() const;

    // The form that became active last (nullptr when none or it was hidden).
    static FormBase* ActiveForm();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    template <class Form>
    friend class SingleForm;
    class Client;

    static void NoteActivated(FormBase* form);
    // The program places or sizes the form itself: that place stands.
    void StopKeepingFrameOnScreen();
    void Forget();

    QWidget* client_ = nullptr;
    long backColor_ = 0x8000000F;
    std::function<void()> forget_;
};

// The single instance of a form class, reached as frmX::instance():
//
//   class frmHome : public FormBase, public SingleForm<frmHome> { ... };
//
// instance() constructs the form and runs its Form_Load on first use (the
// form counts as loaded while Form_Load runs, so code that touches it there
// finds it); isLoaded() asks without loading; unload() is the Unload
// statement for a loaded form and does nothing for one that is not loaded.
template <class Form>
class SingleForm {
public:
    static Form& instance()
    {
        if (Form* loaded = slot())
            return *loaded;
        Form* form = new Form();
        slot() = form;
        FormBase* base = form;
        base->forget_ = [] { slot() = nullptr; };
        base->Form_Load();
        return *form;
    }
    static bool isLoaded() { return slot() != nullptr; }
    static bool unload() { return slot() ? static_cast<FormBase*>(slot())->Unload() : true; }

private:
    static Form*& slot()
    {
        static Form* form = nullptr;
        return form;
    }
};
