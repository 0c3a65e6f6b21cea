#pragma once

#include "core/ClientDataFileTestSupport.h"
#include "core/PublicVariables.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <string>

// The survey form on screen (offscreen), for tests that drive it as a user
// would.
namespace SurveyTestSupport {

using PublicVariables::Qendraarray;
inline const std::string Tick = PublicVariables::Tick;

// The program started as far as the loader goes, with the survey shown at
// its first page.
inline frmSurvey& ShowSurvey(EditionPreset preset, const std::function<void()>& fill = {})
{
    DataFileTestSupport::StartProgram(preset, fill);
    frmSurvey& survey = frmSurvey::instance();
    survey.Show();
    QApplication::processEvents();
    return survey;
}

inline QLineEdit* Cell(frmSurvey& survey, int r, int index)
{
    return survey.TextRow(r)[static_cast<std::size_t>(index)];
}

inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(widget, button, modifiers, widget->rect().center());
}

// Ticks as one character each: 'v' a tick, '.' empty, any other character
// typed text.
inline std::string TickText(char c)
{
    return c == 'v' ? Tick : c == '.' ? std::string() : std::string(1, c);
}

inline char TickChar(const std::string& text)
{
    return text == Tick ? 'v' : text.empty() ? '.' : text[0];
}

// Cells 1-5 of a grid row, and columns 1-5 of a profile row, in that form.
inline std::string GridTicks(const frmSurvey& survey, int r)
{
    std::string ticks;
    for (int i = 1; i <= 5; ++i)
        ticks += TickChar(survey.CellText(r, i));
    return ticks;
}

inline std::string ProfileTicks(int row)
{
    std::string ticks;
    for (int column = 1; column <= 5; ++column)
        ticks += TickChar(Qendraarray(row, column).toString());
    return ticks;
}

inline void SetProfileTicks(int row, const std::string& ticks)
{
    for (int column = 1; column <= 5; ++column)
        Qendraarray(row, column) = Variant(TickText(ticks[static_cast<std::size_t>(column - 1)]));
}

}  // namespace SurveyTestSupport
