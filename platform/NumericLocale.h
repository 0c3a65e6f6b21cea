#pragma once

// The C library's number conversions kept to those of "C" whatever the
// desktop's language. The toolkit's application object sets the whole locale
// from the desktop when it is made, and a decimal comma would then reach
// every printf- or strtod-style conversion, the workbook writer's included:
// "11,25" where a file may only hold "11.25", and numbers read back as text.
// Called once, right after the application object is made; the rest of the
// desktop's language (texts, dates) stays as the desktop has it.
void KeepNumbersInCLocale();
