#pragma once

// The home form's menu layouts of the editions, applied by name while the
// home form loads (and by the hidden tools menu's edition switch). Each one
// changes only captions, visibility and enabled states of menu items.
namespace VersionController {

// The sales layout, with its retention tools and client-retention variant.
void SetValueSalesMenus();
// The time-savings layout: greys out what that edition does not offer.
void SetTimeSavingsMenus();
// Adds the employee-lifecycle commands.
void ShowLifecycleMenus();
// The lifecycle sales layout.
void SetLifecycleSalesMenus();

// The caption of the help link: the product code and its text.
void SetHelpCaption();

}  // namespace VersionController
