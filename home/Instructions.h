#pragma once

#include <string>

// The instruction pages: ten numbered topics, each composed with the wording
// of the running edition, shown in the instruction viewer (frmInstructions).
//
//   1 tiered value sheets            6 impact ranking
//   2 time savings range graph       7 HR time estimate
//   3 example HR time estimate       8 selecting and recommending solutions
//   4 value illustration sheets      9 employment profile documentation
//   5 the one-time profile prompt   10 solution worksheets and their formats
namespace Instructions {

inline constexpr int FirstTopic = 1;
inline constexpr int LastTopic = 10;

// Composes the topic's page into the viewer and shows the viewer modeless
// (an open viewer is only brought forward). A number outside 1 to 10
// changes no text and still shows the viewer.
void ShowInstructions(int TopicNumber);

// The page of a topic, lines broken by line feeds; empty for a number
// outside 1 to 10.
std::string TopicText(int TopicNumber);

// The program file the pages tell the user to run: "Korvex" for the product
// code "Velquor", else the product code, followed by ".exe".
std::string ProgramFileName();

// The caption that makes a label show the text as it is: every "&" doubled,
// so that none is taken for an access key.
std::string AsShown(const std::string& text);

// The box shown when instructions cannot be printed on the default printer
// (the start-up printout, the viewer's "Print This Screen").
void ShowPrintError();

}  // namespace Instructions
