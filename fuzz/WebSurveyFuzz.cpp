// Fuzzing target of the web-survey files: the same bytes read as a header
// file and as a data file against a few item texts (one with commas, one
// inside another), and cleaned as the profile keeps outside texts.
#include "exchange/ImportedText.h"
#include "exchange/WebSurveyFields.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> items = {
        "", "Tracking of skills, licenses, and certifications", "Offer letters", "Payroll", "Payroll tax filing"};
    const std::optional<std::string> decoded =
        WebSurveyFields::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded)
        return 0;
    const std::string& text = *decoded;
    const WebSurveyFields::Header header =
        WebSurveyFields::ReadHeader(WebSurveyFields::Split(text, WebSurveyFields::LastHeaderField + 1).fields);
    if (header.company.value)
        ImportedText::Clean(*header.company.value);
    WebSurveyFields::ReadAnswers(WebSurveyFields::Split(text, WebSurveyFields::LastAnswerField + 1), items);
    return 0;
}
