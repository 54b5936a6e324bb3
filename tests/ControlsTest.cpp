// What every platform's controls share: a click runs its handler only while
// the button is enabled, and whatever the handler throws ends up in the error
// dialog, silently for Abort.
#include "DialogRecorder.h"
#include "FormDescription.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// The window is declared before the button because members are initialised in that order and the
// reference is looked up in the window.
class Click : public testing::Test {
protected:
    RecordingWindow window{FormDescription::Layout};
    TButton& button = window.Find<TButton>("BtnNew");
    DialogRecorder dialogs;
};

TEST_F(Click, ErrorsOfTheHandlerAreShownAndTheNextClickWorks) {
    // Only the first run throws. A count of 2 with a single error shows that the exception did not
    // leave Click and that the handler still runs afterwards.
    int runs = 0;
    button.OnClick = [&] {
        if (++runs == 1)
            throw std::runtime_error("Could not save \"v.txt\"");
    };
    button.Click();
    button.Click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"Could not save \"v.txt\""});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Click, UnknownErrorShowsAnEmptyMessageAndAbortNothing) {
    // An int is no std::exception and carries no text, so the dialog gets an empty string. The
    // Abort that follows adds no second entry.
    button.OnClick = [] { throw 42; };
    button.Click();
    button.OnClick = [] { Abort(); };
    button.Click();
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{""});
}

TEST_F(Click, DisabledButtonRunsNothing) {
    int runs = 0;
    button.OnClick = [&] { ++runs; };
    button.SetEnabled(false);
    // Click is called directly, so the check for a disabled button has to be in Click itself.
    button.Click();
    EXPECT_EQ(runs, 0);
    button.SetEnabled(true);
    button.Click();
    EXPECT_EQ(runs, 1);
}

TEST(Dialogs, MessageBoxGoesToTheInstalledDialogsAndTheOldOnesComeBack) {
    DialogRecorder outer;
    {
        DialogRecorder inner;
        MessageBox("Invalid Inpout", "Error");
        EXPECT_EQ(inner.messages, (Shown{{"Invalid Inpout", "Error"}}));
    }
    // The inner recorder is gone by now, so this error must reach the outer one, which saw nothing
    // of the earlier message.
    ShowException(std::runtime_error("later"));
    EXPECT_TRUE(outer.messages.empty());
    EXPECT_EQ(outer.errors, std::vector<std::string>{"later"});
}

} // namespace
