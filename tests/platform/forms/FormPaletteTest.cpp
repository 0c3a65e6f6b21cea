#include "platform/forms/FormPalette.h"

#include "home/HomeTestSupport.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/FormBase.h"
#include "platform/forms/ListBox.h"
#include "screens/connections/ConnectionsTestSupport.h"
#include "support/DarkScheme.h"
#include "survey/SurveyTestSupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace {

// A picture that shows a form's texts: many pixels dark enough for text.
int TextPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            dark += std::max({c.red(), c.green(), c.blue()}) < 64;
        }
    return dark;
}

// The pixels drawn in the dark scheme's own faces: a control or list that
// took the desktop's colours.
int DesktopFacePixels(const QImage& image)
{
    const QPalette dark = DarkScheme::Palette();
    const QRgb faces[] = {dark.color(QPalette::Window).rgb(), dark.color(QPalette::Base).rgb(),
                          dark.color(QPalette::Button).rgb()};
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += std::find(std::begin(faces), std::end(faces), image.pixel(x, y)) != std::end(faces);
    return pixels;
}

// The forms as the user sees them under a dark desktop scheme: whether it
// was dark before the form loaded or turned dark while it was shown, every
// pixel of the form's inner area is drawn as under a light scheme.
struct FormCase {
    const char* name;
    std::function<QWidget*()> open;
};

QWidget* OpenHome(EditionPreset preset)
{
    frmHome& home = HomeTestSupport::LoadHome(preset);
    home.Show();
    home.Check1->SetValue(vbChecked);  // every step panel open, with its texts
    return home.client();
}

QWidget* OpenConnections(int strategy)
{
    frmViewValue& screen = ConnectionsTestSupport::OpenOnSmallProfile();
    ConnectionsTestSupport::ClickStrategy(screen, strategy);
    return screen.client();
}

const FormCase FormCases[] = {
    {"HomeAssessment", [] { return OpenHome(EditionPreset::Korvex); }},
    {"HomeSales", [] { return OpenHome(EditionPreset::Dunmere); }},
    // The first strategy shows the yellow note panel with its option boxes
    // over the lists; the second both lists whole, with their entries.
    {"ValueConnectionsNote", [] { return OpenConnections(0); }},
    {"ValueConnectionsLists", [] { return OpenConnections(1); }},
};

class FormUnderDarkScheme : public testing::TestWithParam<std::tuple<FormCase, bool>> {};

TEST_P(FormUnderDarkScheme, IsDrawnAsUnderTheLightScheme)
{
    const auto& [form, darkFirst] = GetParam();
    if (darkFirst)
        DarkScheme::TurnDark();
    QWidget* area = form.open();
    const QImage first = DarkScheme::Picture(area);
    if (darkFirst)
        DarkScheme::TurnLight();
    else
        DarkScheme::TurnDark();
    const QImage second = DarkScheme::Picture(area);

    const QImage& light = darkFirst ? second : first;
    ASSERT_GT(TextPixels(light), 2000) << "the picture shows the form's texts";
    const DarkScheme::Difference difference = DarkScheme::Compare(light, darkFirst ? first : second);
    EXPECT_EQ(difference.pixels, 0) << difference.first;
    EXPECT_EQ(DesktopFacePixels(darkFirst ? first : second), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormUnderDarkScheme,
                         testing::Combine(testing::ValuesIn(FormCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<FormCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_DarkBeforeLoad" : "_DarkWhileShown");
                         });

// The tooltip shown over a control as when the pointer rests on its
// middle (on the part of it there, which passes the request on).
QWidget* ShownTip(QWidget* control)
{
    const QPoint middle = control->rect().center();
    QWidget* part = control->childAt(middle) ? control->childAt(middle) : control;
    const QPoint at = part->mapFrom(control, middle);
    QHelpEvent rest(QEvent::ToolTip, at, part->mapToGlobal(at));
    QApplication::sendEvent(part, &rest);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            return window;
    return nullptr;
}

// The pixels of a picture in one colour.
int PixelsOf(const QImage& image, const QColor& color)
{
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += image.pixel(x, y) == color.rgb();
    return pixels;
}

struct TipCase {
    const char* name;
    std::function<QWidget*()> control;
    const char* text;
};

const TipCase TipCases[] = {
    {"StepMarker",
     [] {
         frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
         home.Show();
         return static_cast<QWidget*>(home.Label6[0]);
     },
     "Click to Expand/Shrink"},
    {"SurveyList", [] { return static_cast<QWidget*>(SurveyTestSupport::ShowSurvey(EditionPreset::Korvex).List1); },
     "Select and cycle through all four areas to document your current Profile on the list to the right."},
};

// A tooltip over a form under a dark desktop scheme whose theme names its
// own tooltip colours and font: whether the scheme was dark before the tip
// showed or turned dark while it shows, the tip is drawn as under the light
// scheme, in the forms' tooltip colours and the application's font.
class TooltipUnderDarkScheme : public testing::TestWithParam<std::tuple<TipCase, bool>> {};

TEST_P(TooltipUnderDarkScheme, IsDrawnAsUnderTheLightScheme)
{
    const auto& [tipCase, darkFirst] = GetParam();
    QWidget* control = tipCase.control();
    QWidget* tip = ShownTip(control);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(QToolTip::text().toStdString(), tipCase.text);
    const QImage light = DarkScheme::Picture(tip);
    if (darkFirst) {
        tip->hide();  // so that the next tip is a new one
        DarkScheme::TurnDark();
        tip = ShownTip(control);
        ASSERT_NE(tip, nullptr);
    } else {
        DarkScheme::TurnDark();
    }
    const QImage dark = DarkScheme::Picture(tip);

    const int pixels = light.width() * light.height();
    EXPECT_GT(PixelsOf(light, QColor(255, 255, 225)), pixels / 2) << "the forms' tooltip face";
    EXPECT_GT(PixelsOf(light, QColor(0, 0, 0)), 100) << "the text in the forms' tooltip text colour";
    const DarkScheme::Difference difference = DarkScheme::Compare(light, dark);
    EXPECT_EQ(difference.pixels, 0) << difference.first;
}

INSTANTIATE_TEST_SUITE_P(Tips, TooltipUnderDarkScheme, testing::Combine(testing::ValuesIn(TipCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<TipCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_DarkBeforeShown" : "_DarkWhileShown");
                         });

// The system colour numbers a control is given keep the old toolkit's light
// colours under a dark desktop.
TEST(FormPalette, SystemColourNumbersKeepTheLightColoursUnderADarkDesktop)
{
    DarkScheme::TurnDark();
    struct Row {
        long number;
        QColor expected;
    };
    const Row rows[] = {
        {Colors::vbWindowText, QColor(0, 0, 0)},
        {Colors::vbButtonText, QColor(0, 0, 0)},
        {Colors::vbWindowBackground, QColor(255, 255, 255)},
        {Colors::vbButtonFace, QColor(240, 240, 240)},
        {Colors::vbGrayText, QColor(109, 109, 109)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Colors::ToQColor(row.number).name().toStdString(), row.expected.name().toStdString())
            << std::hex << row.number;
}

// The menu bar and the menus follow the desktop; the form, its controls
// and lists, and the dialogs keep the light palette, in the fixed style.
TEST(FormPalette, MenusFollowTheDesktopAndEverythingElseStaysLight)
{
    FormBase form;
    QMenu* menu = form.MenuBar()->addMenu("File");
    auto* list = new FormListBox(form.client());
    auto* box = new FormCheckBox(form.client());
    DarkScheme::TurnDark();

    const QColor darkWindow = DarkScheme::Palette().color(QPalette::Window);
    EXPECT_EQ(form.MenuBar()->palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(menu->palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(FormPalette::Desktop().color(QPalette::Window), darkWindow);

    EXPECT_EQ(QApplication::palette(), FormPalette::Light());
    EXPECT_EQ(form.client()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), "fusion");
}

}  // namespace
