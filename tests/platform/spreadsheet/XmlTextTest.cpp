#include "platform/spreadsheet/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Spreadsheet::XmlAllowed;
using Spreadsheet::XmlEscaped;

// What XML 1.0 forbids is left out wherever it stands; everything else,
// the three allowed control characters and other UTF-8 included, stays.
TEST(XmlText, LeavesOutWhatXmlForbidsAndKeepsTheRest)
{
    struct Case {
        std::string text;
        std::string allowed;
        std::string escaped;
    } cases[] = {
        {"", "", ""},
        {"plain", "plain", "plain"},
        {"Acme\x01 Widgets\x1F", "Acme Widgets", "Acme Widgets"},
        {"\x01", "", ""},
        {"\x02\x03<a>", "<a>", "&lt;a&gt;"},
        {"tab\tline\ncr\r", "tab\tline\ncr\r", "tab\tline\ncr\r"},
        {"a\xEF\xBF\xBE" "b\xEF\xBF\xBF", "ab", "ab"},
        {"caf\xC3\xA9 \xEF\xBF\xBD", "caf\xC3\xA9 \xEF\xBF\xBD", "caf\xC3\xA9 \xEF\xBF\xBD"},
        {"R&D \"x\"\x0B", "R&D \"x\"", "R&amp;D &quot;x&quot;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlAllowed(c.text), c.allowed) << c.text;
        EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
    }
}

}  // namespace
