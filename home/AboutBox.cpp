/*
 * Joins the product, version and firm variables afresh at each call and shows them in an OK-only
 * information box.
 */
#include "home/AboutBox.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"

namespace AboutBox {

std::string Text()
{
    using namespace PublicVariables;
    return ProductLongName + "\r\rVersion " + EditionVersion + "\r\r" + PEOnameFormal;
}

void Show()
{
    Dialogs::MsgBox(Text(), Dialogs::vbOKOnly + Dialogs::vbInformation, PublicVariables::ProductLongName);
}

}  // namespace AboutBox
