/*
 * Tests the data window's hover help: the message each spot gives, which labels carry a marked
 * letter, how spots are found in a computed layout, and HoverTimer, which turns timed mouse ticks
 * into show and hide actions. HoverHelpMessage picks a message id from the kind, the spot and the
 * moving flag, with 0 meaning no help, and HoverHelpText loads that message. The timer shows help
 * after more than 700 ms on one spot. It hides help after 30 seconds shown, on a change of spot,
 * on a click or on a stop. Elapsed time is measured with unsigned wraparound.
 */
#include "datawin/hover_help.h"

#include <gtest/gtest.h>

#include "database/element_kind.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr HoverSpot kArea0{HoverSpotKind::kTitleArea, 0};
constexpr HoverSpot kField2{HoverSpotKind::kField, 2};
// A default HoverSpot is the spot without help.
constexpr HoverSpot kNowhere{};

TEST(HoverHelpTest, MessageOfEachSpot) {
  struct Case {
    int kind;
    HoverSpot spot;
    bool moving;
    int message;
  };
  // The moving flag changes the message of a title area. A teacher field numbered 7 gives 0, no
  // help.
  const Case cases[] = {
      {kSubjects, kArea0, false, 13096},
      {kTeachers, kArea0, false, 13099},
      {kTeachers, kArea0, true, 13180},
      {kSubjects, {HoverSpotKind::kTitleArea, 1}, false, 13181},
      {kSubjects, {HoverSpotKind::kTitleArea, 4}, true, 13184},
      {kSubjects, {HoverSpotKind::kField, 0}, false, 12970},
      {kSubjects, {HoverSpotKind::kField, 6}, true, 12976},
      {kTeachers, {HoverSpotKind::kField, 6}, false, 13034},
      {kTeachers, {HoverSpotKind::kField, 7}, false, 0},
      {kSubjects, kNowhere, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoverHelpMessage(c.kind, c.spot, c.moving), c.message) << c.message;
    // The text is empty exactly when the message is 0.
    EXPECT_EQ(HoverHelpText(c.kind, c.spot, c.moving).empty(), c.message == 0) << c.message;
  }
  EXPECT_EQ(HoverHelpText(kSubjects, kField2, false), LoadMessage(12972));
}

TEST(HoverHelpTest, MarkedLetters) {
  struct Case {
    const char* label;
    bool marked;
  };
  // A single ampersand before a letter marks it; "&&" is a literal ampersand, and a trailing "&"
  // marks nothing.
  for (const Case& c : {Case{"Abrev.:", false}, Case{"&Nombre:", true}, Case{"Nivel &y:", true},
                        Case{"A && B:", false}, Case{"Fin&", false}}) {
    EXPECT_EQ(LabelHasMarkedLetter(c.label), c.marked) << c.label;
  }
}

TEST(HoverHelpTest, SpotsOfTheLayout) {
  // Text is measured as 5 pixels per character, so the layout does not depend on a real font.
  const DataLayout l = ComputeDataLayout(kSubjects, {8, 16, 7, 14}, 800, 600, 20,
                                         [](std::string_view t) { return 5 * int(t.size()); });
  EXPECT_EQ(HoverSpotAt(l, 5, 5), kArea0);
  EXPECT_EQ(HoverSpotAt(l, 190, 5), (HoverSpot{HoverSpotKind::kTitleArea, 2}));
  EXPECT_EQ(HoverSpotAt(l, 600, 540), (HoverSpot{HoverSpotKind::kTitleArea, 4}));
  EXPECT_EQ(HoverSpotAt(l, 470, 505), kField2);   // the format box
  // Only a field's control is a hover spot, not its label; the list gives no spot either.
  EXPECT_EQ(HoverSpotAt(l, 440, 505), kNowhere);  // its label
  EXPECT_EQ(HoverSpotAt(l, 300, 300), kNowhere);  // the list
  // HoverSpotRect of a field is the same control rectangle that HoverSpotAt tests.
  EXPECT_EQ(HoverSpotRect(l, kField2), l.fields[2].control);
}

TEST(HoverHelpTest, ShowsAfter701MsOfRestAndHidesAfter30Seconds) {
  HoverTimer t;
  EXPECT_EQ(t.Tick(1000, kField2), HoverAction::kNone);  // arrives
  EXPECT_EQ(t.Tick(1200, kField2), HoverAction::kNone);
  EXPECT_EQ(t.Tick(1700, kField2), HoverAction::kNone);  // 700 ms
  // Help shows at 701 ms of rest on one spot, not at 700.
  EXPECT_EQ(t.Tick(1701, kField2), HoverAction::kShow);
  EXPECT_TRUE(t.shown());
  EXPECT_EQ(t.Tick(1900, kField2), HoverAction::kNone);
  EXPECT_EQ(t.Tick(31700, kField2), HoverAction::kNone);  // 29 999 ms shown
  EXPECT_EQ(t.Tick(31701, kField2), HoverAction::kHide);
  // After hiding, the timer waits for a new spot. The new spot's wait runs from 40200, so help
  // shows at 40901.
  EXPECT_EQ(t.Tick(40000, kField2), HoverAction::kNone);  // stays hidden on the same spot
  EXPECT_EQ(t.Tick(40200, kArea0), HoverAction::kNone);   // a new spot starts again
  EXPECT_EQ(t.Tick(40901, kArea0), HoverAction::kShow);
}

TEST(HoverHelpTest, SpotChangeClickAndStopHide) {
  HoverTimer t;
  t.Tick(0, kField2);
  EXPECT_EQ(t.Tick(800, kField2), HoverAction::kShow);
  // A change of spot hides help at once and restarts the wait from 1000, so 1600 is too early and
  // 1701 shows.
  EXPECT_EQ(t.Tick(1000, kArea0), HoverAction::kHide);
  EXPECT_EQ(t.Tick(1600, kArea0), HoverAction::kNone);
  EXPECT_EQ(t.Tick(1701, kArea0), HoverAction::kShow);
  EXPECT_EQ(t.Click(), HoverAction::kHide);
  // After a click, help does not come back while the spot stays the same.
  EXPECT_EQ(t.Tick(5000, kArea0), HoverAction::kNone);
  EXPECT_EQ(t.Tick(5200, kNowhere), HoverAction::kNone);
  // No spot means nothing to show, however long the mouse rests.
  EXPECT_EQ(t.Tick(9000, kNowhere), HoverAction::kNone);  // nothing to show
  t.Tick(9200, kField2);
  EXPECT_EQ(t.Tick(9901, kField2), HoverAction::kShow);
  EXPECT_EQ(t.Stop(), HoverAction::kHide);
  // Stop hides only what is shown; a second Stop does nothing.
  EXPECT_EQ(t.Stop(), HoverAction::kNone);
  EXPECT_FALSE(t.shown());
}

TEST(HoverHelpTest, TimeWrapsAroundLikeTheTickCount) {
  HoverTimer t;
  t.Tick(0xFFFFFF00u, kField2);
  // 0x100 ticks up to the wrap plus 0x1C0 after it make 256 + 448 = 704 ms, past the 700 ms wait.
  EXPECT_EQ(t.Tick(0x000001C0u, kField2), HoverAction::kShow);  // 704 ms later
}

}  // namespace
}  // namespace zekodis
