#pragma once

#include "core/ClientDataFileTestSupport.h"
#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/forms/FormBase.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TestDoubles {

// Closes a main window over a changed profile three times, answering the
// save question Cancel, Cancel and Yes. The Cancels keep the window open
// and the client data file as it was (`stillAsItWas` checks the window's
// state); Yes writes the file and ends the program.
inline void CloseCancelCancelYes(FormBase& window, const std::function<void()>& stillAsItWas)
{
    const std::string file = DataFileTestSupport::ReadBytes(PublicVariables::ProfileDataFile);
    struct Case {
        const char* name;
        int answer;
        bool ended;
    };
    const Case cases[] = {
        {"Cancel", Dialogs::vbCancel, false},
        {"Cancel again", Dialogs::vbCancel, false},
        {"Yes", Dialogs::vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublicVariables::CancelExit = false;
        endCalls() = 0;
        dialogs().reset();
        dialogs().answer(c.answer);
        window.close();
        ASSERT_EQ(dialogs().boxes.size(), 1u) << "every close asks";
        EXPECT_EQ(dialogs().boxes[0].title, "Save profile changes?");
        EXPECT_EQ(endCalls(), c.ended ? 1 : 0);
        EXPECT_EQ(DataFileTestSupport::ReadBytes(PublicVariables::ProfileDataFile) != file, c.ended)
            << "saved only by Yes";
        if (!c.ended) {
            EXPECT_TRUE(window.isVisible()) << "the window stays open";
            stillAsItWas();
        }
    }
}

}  // namespace TestDoubles
