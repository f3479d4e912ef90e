// The map's side of a warp: applying the server's request, asking for a
// missing or outdated map file, the count-down that repeats the accept, the
// leave wait and the end of a view walk that hold a request back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_fixtures.h"
#include "protocol/number_code.h"
#include "warp_requests.h"
#include "world/map_controller.h"

namespace world {
namespace {

using Strings = std::vector<std::string>;
using fixtures::WarpIntoMap;
using fixtures::WarpWithinMap;

std::string Num(std::uint32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(value, width);
}

class MapWarpTest : public MapFixture {
 protected:
  // Map 2 on disk: revisions 4 and 6.
  MapWarpTest() {
    sampledata::MapSketch cave = Room(9, 9);
    cave.revision1 = 4;
    cave.revision2 = 6;
    caveFile = sampledata::EncodeMapFile(cave);
    WriteMap(2, caveFile);
  }
  std::uint32_t CaveSize() const { return static_cast<std::uint32_t>(caveFile.size()); }
  Strings& Sent() { return harness.warpLog; }
  void Request(const std::string& bytes) {
    map.SetTransferBytes(bytes);
    map.ApplyWarpRequest();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) map.Tick120();
  }

  std::string caveFile;
};

TEST_F(MapWarpTest, ApplyingTheRequestByItsKind) {
  struct Row {
    const char* what;
    std::string request;
    Strings sent;
    bool started;  // warp in progress and own actions held
    bool downloading;
    std::int32_t pendingMap;
    std::int32_t warpId;
  };
  const Row rows[] = {
      {"nothing stored", "", {}, false, false, 0, 0},
      {"one byte", Num(1, 1), {}, false, false, 0, 0},
      {"within the map", WarpWithinMap(1, 300), {"accept 1 300"}, true, false, 1, 300},
      {"to map 0: no accept", WarpWithinMap(0, 12), {}, true, false, 0, 12},
      {"a short request reads what is there",
       Num(1, 1) + Num(3, 2),
       {"accept 3 0"},
       true,
       false,
       3,
       0},
      {"into a map whose file matches",
       WarpIntoMap(2, 4, 6, CaveSize(), 77),
       {"accept 2 77"},
       true,
       false,
       2,
       77},
      {"a file one byte longer than the server's",
       WarpIntoMap(2, 4, 6, CaveSize() - 1, 77),
       {"typing off"},
       true,
       true,
       2,
       77},
      {"a file one byte shorter",
       WarpIntoMap(2, 4, 6, CaveSize() + 1, 77),
       {"typing off"},
       true,
       true,
       2,
       77},
      {"another first revision",
       WarpIntoMap(2, 5, 6, CaveSize(), 77),
       {"typing off"},
       true,
       true,
       2,
       77},
      {"another second revision",
       WarpIntoMap(2, 4, 7, CaveSize(), 77),
       {"typing off"},
       true,
       true,
       2,
       77},
      {"no file at all", WarpIntoMap(9, 0, 0, 0, 5), {"typing off"}, true, true, 9, 5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    MapHarness fresh{MapsFolder(), NpcValues("unused", false)};
    fresh.map.SetTransferBytes(r.request);
    fresh.map.ApplyWarpRequest();
    EXPECT_EQ(fresh.warpLog, r.sent);
    EXPECT_EQ(fresh.map.WarpInProgress(), r.started);
    EXPECT_EQ(fresh.map.ActionsLocked(), r.started);
    EXPECT_EQ(fresh.map.IsBusy(), r.started);
    EXPECT_EQ(fresh.map.MapDownloading(), r.downloading);
    EXPECT_EQ(fresh.map.PendingMap(), r.pendingMap);
    EXPECT_EQ(fresh.map.WarpId(), r.warpId);
    // A request that was taken is emptied; nothing else is touched.
    EXPECT_EQ(fresh.map.TransferBytes(), r.started ? "" : r.request);
    EXPECT_EQ(fresh.map.TransferKind(), r.started ? 1 : 0);
  }
}

TEST_F(MapWarpTest, AnotherKindStaysStored) {
  const std::string request = Num(3, 1) + Num(2, 2) + Num(9, 2);
  Request(request);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(map.WarpInProgress());
  EXPECT_EQ(map.TransferBytes(), request);
}

TEST_F(MapWarpTest, TheDownloadIsAskedForOnceWithTheExpectedSize) {
  map.StartWarpCountdown();
  Request(WarpIntoMap(2, 4, 6, 5000, 41));
  EXPECT_EQ(map.ExpectedSize(), 5000);
  std::int32_t number = 0;
  std::int32_t warpId = 0;
  ASSERT_TRUE(map.TakeMapRequest(number, warpId));
  EXPECT_EQ(number, 2);
  EXPECT_EQ(warpId, 41);
  EXPECT_FALSE(map.TakeMapRequest(number, warpId));
  // The count-down was stopped: no tick repeats anything while the file
  // comes.
  Ticks(40);
  EXPECT_EQ(Sent(), Strings{"typing off"});
  EXPECT_TRUE(map.MapDownloading());
}

TEST_F(MapWarpTest, AfterTheFileCameTheAcceptIsSentOnceMoreAfter20Ticks) {
  Request(WarpIntoMap(2, 4, 6, 5000, 41));
  // What the map file's arrival leaves: its bytes stored, transfer kind 2.
  map.SetTransferBytes(caveFile);
  map.ClearMapDownload();
  map.SetTransferKind(2);
  map.StartWarpCountdown();
  Sent().clear();
  Ticks(19);
  EXPECT_TRUE(Sent().empty());
  Ticks(1);
  EXPECT_EQ(Sent(), Strings{"accept 2 41"});
  EXPECT_EQ(map.TransferBytes(), caveFile);
  Ticks(100);
  EXPECT_EQ(Sent(), Strings{"accept 2 41"});
}

TEST_F(MapWarpTest, WhileARequestIsAppliedTheCountDownAppliesItAgainOnce) {
  map.SetTransferKind(1);
  map.StartWarpCountdown();
  map.SetTransferBytes(WarpWithinMap(4, 2));
  Ticks(19);
  EXPECT_TRUE(Sent().empty());
  Ticks(1);
  EXPECT_EQ(Sent(), Strings{"accept 4 2"});
  // A second count-down finds the request used: nothing more goes out.
  map.StartWarpCountdown();
  Ticks(30);
  EXPECT_EQ(Sent(), Strings{"accept 4 2"});
}

TEST_F(MapWarpTest, TheLeaveWaitHoldsTheRequestAndTheCountDown) {
  map.StartLeaveWait();
  EXPECT_TRUE(map.LeaveWaitRunning());
  EXPECT_TRUE(map.ActionsLocked());
  map.SetTransferKind(2);
  map.StartWarpCountdown();
  map.SetTransferBytes(WarpWithinMap(6, 3));
  Ticks(9);
  EXPECT_TRUE(Sent().empty());
  // The wait's end applies the request; the count-down has not moved.
  Ticks(1);
  EXPECT_FALSE(map.LeaveWaitRunning());
  EXPECT_EQ(Sent(), Strings{"accept 6 3"});
  EXPECT_EQ(map.TransferKind(), 1);
  Ticks(19);
  EXPECT_EQ(Sent(), Strings{"accept 6 3"});
  // It runs out 20 ticks after the wait: kind 1 now, the request is used.
  Ticks(1);
  EXPECT_EQ(Sent(), Strings{"accept 6 3"});
  EXPECT_TRUE(map.ActionsLocked());
}

TEST_F(MapWarpTest, ARequestDuringAViewWalkIsAppliedOnItsFourthTick) {
  map.SetViewTile(10, 10);
  map.StartViewWalk(3);
  Ticks(1);
  map.SetTransferBytes(WarpWithinMap(1, 9));
  Ticks(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(map.IsViewWalking());
  Ticks(1);
  EXPECT_FALSE(map.IsViewWalking());
  EXPECT_EQ(Sent(), Strings{"accept 1 9"});
  EXPECT_TRUE(map.WarpInProgress());
}

TEST_F(MapWarpTest, TheServersAnswerEndsTheWarpOnTheNextTick) {
  Request(WarpWithinMap(1, 9));
  map.StopWarpCountdown();
  map.ClearLoading();
  map.StartWarpDoneCountdown();
  EXPECT_TRUE(map.WarpInProgress());
  EXPECT_FALSE(map.ActionsLocked());
  EXPECT_FALSE(map.IsBusy());
  Ticks(1);
  EXPECT_FALSE(map.WarpInProgress());
}

}  // namespace
}  // namespace world
