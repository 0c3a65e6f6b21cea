#pragma once

#include "platform/document/WordDocument.h"

#include <string>

// Handing a typed document to the user: it is saved in a fresh temporary
// folder (the word processor used to keep it open and unsaved) and opened
// with the desktop's program for it.
namespace Word {

// Saves the document as `fileName` in a new temporary folder and opens it.
// A failed save is reported with the path and the reason; when the saved
// file cannot be opened, a message says where it is. Returns the path of
// the saved file, empty when it was not saved. Message boxes carry the
// application title.
std::string ShowToUser(const Document& document, const std::string& fileName);

}  // namespace Word
