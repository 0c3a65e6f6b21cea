#pragma once

#include <string>

// "About": which product and edition is running, its version and the firm
// that offers it, in one information box titled with the product's name.
namespace AboutBox {

// The box's text: the three lines with an empty line between them.
std::string Text();
void Show();

}  // namespace AboutBox
