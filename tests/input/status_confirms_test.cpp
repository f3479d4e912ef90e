// What confirming the status tab's popups does.
#include "input/status_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "ui/status_controller.h"

namespace input {
namespace {

// One scenario per row: the purpose confirmed, the y of the press before it, whether that purpose
// has a row, and the expected log.
struct ConfirmCase {
  const char* name;
  std::int32_t purpose;
  // The press on the status tab before the confirm; y 0 presses no row.
  std::int32_t pressY;
  bool registered;
  std::vector<std::string> log;
};

// The tab's services only log, so the whole effect of a case is read from one list.
TEST(StatusConfirmsTest, TheTrainingQuestionTrainsThePressedRowAndCloses) {
  // A press at y 380 asks the training question, purpose 17, for row 3, and confirming it trains
  // row 3. Purpose 16 has no row here, so only the question is logged.
  const ConfirmCase cases[] = {
      {"a training row asked, then confirmed", 17, 380,
       true, {"box 3 17 Character training: Do you want to train?", "train 3"}},
      {"confirmed with no row pressed", 17, 0, true, {}},
      {"a purpose of another owner", 16, 380, false, {"box 3 17 Character training: Do you want to train?"}},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    ui::StatusControllerServices services;
    services.sendTraining = [&log](std::int32_t row) { log.push_back("train " + std::to_string(row)); };
    services.showMessage = [&log](std::int32_t buttons, std::int32_t purpose,
                                  const std::string& caption, const std::string& text) {
      log.push_back("box " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                    caption + ": " + text);
    };
    ui::StatusController status(std::move(services));
    // The tab gets two stat points before the press.
    status.SetStatPoints(2);
    PopupConfirms confirms;
    StatusConfirms(status).Register(confirms);
    // The press comes before the confirm, because the confirm trains the row that this press
    // chose. A press at y 0 chooses none.
    status.MouseDown(215, c.pressY, false);
    const PopupConfirms::BoxAction* action = confirms.Message(c.purpose);
    // Only purpose 17 is registered by StatusConfirms.
    ASSERT_EQ(action != nullptr, c.registered);
    if (action) {
      const std::optional<PopupClose> close = (*action)();
      ASSERT_TRUE(close.has_value());
      EXPECT_TRUE(close->redraw);
      EXPECT_TRUE(close->reshow);
      EXPECT_TRUE(close->enableInput);
      EXPECT_FALSE(close->sound);
    }
    EXPECT_EQ(log, c.log);
    // A confirmed training lets the next press on a row train at once.
    if (c.registered && c.pressY) {
      // After a confirmed training the cool-down reads 200.
      EXPECT_EQ(status.TrainingCoolDown(), 200);
    }
  }
}

}  // namespace
}  // namespace input
