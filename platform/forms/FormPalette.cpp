#include "platform/forms/FormPalette.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

namespace FormPalette {
namespace {

// The one style every form is drawn in: it paints with the palette alone.
constexpr const char* StyleName = "Fusion";

QPalette BuildLight()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor face(240, 240, 240);   // button face, a form's own colour
    const QColor grayText(109, 109, 109);
    struct RoleColors {
        QPalette::ColorRole role;
        QColor shown;     // active and inactive
        QColor disabled;
    };
    const RoleColors roles[] = {
        {QPalette::WindowText, black, grayText},
        {QPalette::Window, face, face},
        {QPalette::Button, face, face},
        {QPalette::ButtonText, black, grayText},
        {QPalette::Base, white, white},
        {QPalette::AlternateBase, QColor(246, 246, 246), QColor(246, 246, 246)},
        {QPalette::Text, black, grayText},
        {QPalette::BrightText, white, white},
        {QPalette::PlaceholderText, grayText, grayText},
        {QPalette::Light, white, white},
        {QPalette::Midlight, QColor(227, 227, 227), QColor(227, 227, 227)},
        {QPalette::Mid, QColor(160, 160, 160), QColor(160, 160, 160)},
        {QPalette::Dark, QColor(160, 160, 160), QColor(160, 160, 160)},
        {QPalette::Shadow, QColor(105, 105, 105), QColor(105, 105, 105)},
        {QPalette::Highlight, QColor(0, 120, 215), QColor(0, 120, 215)},
        {QPalette::HighlightedText, white, white},
        {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(128, 0, 128), QColor(128, 0, 128)},
        {QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225)},
        {QPalette::ToolTipText, black, black},
    };
    QPalette palette;
    // A role this table does not name (one a later toolkit adds) still gets
    // a light colour of its own, so the desktop's never fills it in.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        if (role != QPalette::NoRole)
            palette.setColor(static_cast<QPalette::ColorRole>(role), face);
    for (const RoleColors& r : roles) {
        palette.setColor(QPalette::Active, r.role, r.shown);
        palette.setColor(QPalette::Inactive, r.role, r.shown);
        palette.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return palette;
}

struct MenuPalettes {
    QPalette bar;
    QPalette menu;
};

MenuPalettes& DesktopMenus()
{
    static MenuPalettes palettes;
    return palettes;
}

bool g_applying = false;

// The light palette for the application, the desktop's for the menus. The
// application palette goes first: setting it drops every class palette.
void Apply()
{
    g_applying = true;
    QApplication::setPalette(Light());
    QApplication::setPalette(DesktopMenus().bar, "QMenuBar");
    QApplication::setPalette(DesktopMenus().menu, "QMenu");
    g_applying = false;
}

// A tooltip is a window of its own, which the toolkit gives the palette and
// font the desktop's theme names for tooltips (a dark one's included), and
// gives again when the theme changes while it shows. It takes the forms'
// colours and the application's font, as a form's texts that name none.
void KeepTipInFormColours(QWidget* tip)
{
    // Setting what the tip already has changes nothing and tells nothing.
    tip->setPalette(Light());
    QFont font = QApplication::font();
    // Every property its own, so the theme's tooltip font fills in none.
    font.setResolveMask(QFont::AllPropertiesResolved);
    tip->setFont(font);
}

// A desktop's platform theme sets its palette on the application when the
// colour scheme changes while the program runs: the menus take it, the
// forms get the light one back. Every tooltip keeps the forms' colours.
class DesktopPaletteWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::PaletteChange || type == QEvent::FontChange)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->windowType() == Qt::ToolTip)
                KeepTipInFormColours(widget);
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !g_applying &&
            QApplication::palette() != Light()) {
            const QPalette desktop = QApplication::palette();
            DesktopMenus() = {desktop, desktop};
            Apply();
            // A menu not yet shown has no window of its own to hear of the
            // change, and would drop from the menu bar in the old colours.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu*>(window)) {
                    QEvent change(QEvent::ApplicationPaletteChange);
                    QApplication::sendEvent(window, &change);
                }
        }
        return false;
    }
};

}  // namespace

const QPalette& Light()
{
    static const QPalette light = BuildLight();
    return light;
}

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The desktop's theme gives the menu bar and menus palettes of their own
    // (its palette where it has none for them); they are kept before the
    // application palette drops them.
    DesktopMenus() = {QApplication::palette("QMenuBar"), QApplication::palette("QMenu")};
    QApplication::setStyle(QStyleFactory::create(StyleName));
    Apply();
    qApp->installEventFilter(new DesktopPaletteWatch(qApp));
}

QPalette Desktop()
{
    return DesktopMenus().menu;
}

}  // namespace FormPalette
