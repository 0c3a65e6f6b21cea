#include "platform/DesktopNumbers.h"

#include "platform/Numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>

namespace DesktopNumbers {
namespace {

std::optional<QLocale>& Chosen()
{
    static std::optional<QLocale> chosen;
    return chosen;
}

// The toolkit's system locale takes its numbers from the environment's
// locale names, where the C library's would give "C".
QLocale Desktop()
{
    return Chosen() ? *Chosen() : QLocale::system();
}

}  // namespace

std::optional<double> Read(std::string_view text)
{
    bool ok = false;
    const double value =
        Desktop().toDouble(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &ok);
    // The toolkit also reads "inf" and "nan", which are no entries.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Show(double value)
{
    // The plain "-" reads back on every desktop, where some desktops' own
    // minus signs (with their direction marks) do not.
    const QString mark = Desktop().decimalPoint();
    QString shown;
    for (const char c : Numbers::NumberToText(value))
        shown += c == '.' ? mark : QString(QChar(c));
    return shown.toStdString();
}

void UseLocale(const std::string& name)
{
    if (name.empty())
        Chosen().reset();
    else
        Chosen() = QLocale(QString::fromStdString(name));
}

}  // namespace DesktopNumbers
