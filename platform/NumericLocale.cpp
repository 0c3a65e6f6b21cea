/*
 * Switches only the numeric category, for the whole process; other categories stay.
 */
#include "platform/NumericLocale.h"

#include <clocale>

void KeepNumbersInCLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
