/*
 * Plays purchases through script commands and checks both sides of a sale: what the saved record
 * gained and what the local store still holds as pending. Each test seeds a record, runs a few
 * frames so that the store can deliver, then buys and answers the purchase and reads the record
 * back. A paid purchase leaves the store's list once its grant is saved together with its
 * transaction id, so a repeated delivery adds nothing. The last test checks this across processes:
 * it kills a forked run midway and starts the game twice on the same folder.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "features/store/InAppManager.h"
#include "game/board/TutorialStep.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/SdkHost.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TempDir.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

// Frames for a store that connects at the game's start to deliver what it kept, and for the grant.
constexpr const char* SETTLE = "frames 5";

// Asks the current runtime for the data folder, so a runtime must exist by then; the tests reach
// this from inside a seed function.
std::string pendingFile() {
    Engine::Files& files = Engine::Runtime::current().files();
    return files.persistentDataPath() + "/" + Engine::LocalStore::PENDING_FILE;
}

// What a run that ended between the store's delivery and the saved grant leaves in the data folder.
void leavePending(const std::string& transactionId, const std::string& productId) {
    // Writes an array with a single entry, for example [{"transactionId": "local-7", "productId":
    // "tx_vkr_gem_bundle_0_99"}]. The ids are pasted in without escaping, so they must hold no
    // quotes or backslashes.
    Engine::Runtime::current().files().write(pendingFile(), R"([{"transactionId": ")" + transactionId +
                                                                R"(", "productId": ")" + productId + "\"}]");
}

// The level is captured by value because the seed runs after this call has returned.
BoardScenario::Seed atLevel(int level) {
    return [level](PersistentData& d) { d.purchaseLevel = level; };
}

TEST(StoreScenario, AnApprovedBundleGrantsItsGemsWithTheBonusAndRaisesTheLevel) {
    BoardScenario game(atLevel(1));
    game.run(SETTLE);
    EXPECT_EQ(game.run("store buy tx_vkr_gem_bundle_3_99"), "ok\n");
    // No mode is set here, so the purchase stops at the confirm step until it is approved or
    // declined.
    EXPECT_EQ(game.run("store pending"), "waiting tx_vkr_gem_bundle_3_99\nok\n");
    EXPECT_EQ(game.run("store approve"), "ok\n");
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gemsPurchased, 788);
    EXPECT_EQ(saved->purchaseLevel, 2);
    EXPECT_EQ(saved->firstTimePurchase, 900);
    EXPECT_EQ(saved->grantedTransactions.size(), 1u);
    EXPECT_EQ(game.run("store pending"), "ok\n") << "confirmed once the grant was saved";
}

TEST(StoreScenario, TheStarterPackGrantsExactlyItsGemsAndSetsItsClaim) {
    BoardScenario game(atLevel(3));
    game.run(SETTLE);
    // In approve mode the purchase goes through without a confirm step. Each command of a script
    // answers on its own line, hence two times ok.
    EXPECT_EQ(game.run("store mode approve\nstore buy tx_vkr_starter_pack"), "ok\nok\n");
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gemsPurchased, 500);
    EXPECT_TRUE(saved->offerData.starterOfferClaimed);
    EXPECT_EQ(saved->purchaseLevel, 4);
}

TEST(StoreScenario, ADeclinedPurchaseChangesNothing) {
    BoardScenario game(atLevel(1));
    game.run(SETTLE);
    // Taken after the settling frames, so the comparisons below see only what the declined
    // purchase did.
    const auto before = game.saved();
    ASSERT_TRUE(before);
    EXPECT_EQ(game.run("store buy tx_vkr_gem_bundle_19_99\nstore decline"), "ok\nok\n");
    const auto after = game.saved();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gemsPurchased, before->gemsPurchased);
    EXPECT_EQ(after->gems, before->gems);
    EXPECT_EQ(after->purchaseLevel, 1);
    EXPECT_TRUE(after->grantedTransactions.empty());
    EXPECT_EQ(game.run("store pending"), "ok\n");
    // A second decline finds nothing to answer, which shows that the first one removed the
    // purchase.
    EXPECT_EQ(game.run("store decline"), "error: no purchase waits at the confirm step\n");
}

TEST(StoreScenario, APurchaseLeftPendingByTheLastRunIsGrantedAtTheNextStartOnce) {
    BoardScenario game([](PersistentData& d) {
        d.purchaseLevel = 1;
        // Written while seeding, so the file is in place when the store connects and delivers what
        // it kept.
        leavePending("local-7", "tx_vkr_gem_bundle_0_99");
    });
    game.run(SETTLE);
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gemsPurchased, 126);
    // The record keeps the store's own id from the file; a later delivery is recognised by it.
    EXPECT_EQ(saved->grantedTransactions, std::vector<std::string>{"local-7"});
    EXPECT_EQ(game.run("store pending"), "ok\n");
}

TEST(StoreScenario, APurchaseTheRecordHoldsIsNotGrantedAgainWhenDeliveredAgain) {
    // The last run saved the grant but ended before it confirmed the purchase to the store.
    BoardScenario game([](PersistentData& d) {
        // Level 2 is what a first grant from level 1 leaves. The purchased gems are left out of
        // the seed on purpose of the check below: they stay 0 unless the purchase is granted
        // again.
        d.purchaseLevel = 2;
        d.grantedTransactions = {"local-7"};
        leavePending("local-7", "tx_vkr_gem_bundle_0_99");
    });
    game.run(SETTLE);
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gemsPurchased, 0);
    EXPECT_EQ(saved->purchaseLevel, 2);
    EXPECT_EQ(game.run("store pending"), "ok\n") << "the store may forget it now";
}

TEST(StoreScenario, ScriptCommandsRefuseWhatTheyCannotDo) {
    BoardScenario game(atLevel(1));
    game.run(SETTLE);
    EXPECT_EQ(game.run("store buy no_such_product"),
              "error: no product \"no_such_product\" in the catalogue\n");
    EXPECT_EQ(game.run("store approve"), "error: no purchase waits at the confirm step\n");
    // Compares only the start of the answer, so the usage text itself may change.
    EXPECT_NE(game.run("store mode maybe").find("error: usage"), std::string::npos);
}

TEST(StoreScenario, TheConfirmDialogShowsTheWaitingPurchaseAndItsButtonsAnswerIt) {
    BoardScenario game(atLevel(1));
    game.run(SETTLE);
    EXPECT_FALSE(game.shown("StoreConfirm/Dialog"));
    // The extra frame gives the dialog time to appear after the purchase starts waiting.
    EXPECT_EQ(game.run("store buy tx_vkr_gem_bundle_0_99\nframes 1"), "ok\nok\n");
    ASSERT_TRUE(game.shown("StoreConfirm/Dialog"));
    EXPECT_NE(game.run("dump StoreConfirm/Dialog/Sheet/Price").find("0.99 USD"), std::string::npos);
    EXPECT_EQ(game.run("click StoreConfirm/Dialog/Sheet/ButtonCancel\nframes 2"), "ok\nok\n");
    EXPECT_FALSE(game.shown("StoreConfirm/Dialog"));
    EXPECT_EQ(game.saved()->gemsPurchased, 0);

    // Buys the same product again, so a cancelled purchase must neither block a later one nor be
    // paid along with it: the total below is 126, one bundle.
    EXPECT_EQ(game.run("store buy tx_vkr_gem_bundle_0_99\nframes 1"), "ok\nok\n");
    EXPECT_EQ(game.run("click StoreConfirm/Dialog/Sheet/ButtonBuy\nframes 2"), "ok\nok\n");
    EXPECT_FALSE(game.shown("StoreConfirm/Dialog"));
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gemsPurchased, 126);
    EXPECT_NE(game.run("log").find("analytics purchase_successful bundle_id=tx_vkr_gem_bundle_0_99"),
              std::string::npos)
        << "the payment reaches the analytics hub";
}

// Grant and confirmation are separate steps: the gems are in memory at once, but the store must
// keep the purchase until the record is saved, or a crash in between would lose it.
TEST(StoreScenario, AGrantTheRecordCannotKeepYetStaysWithTheStore) {
    BoardScenario game(atLevel(1));
    game.run(SETTLE);
    // Before the tutorial's shop step nothing is saved.
    PersistentDataManager::Instance()->tutorialStep = TutorialStep::mergeCreature;
    EXPECT_EQ(game.run("store mode approve\nstore buy tx_vkr_gem_bundle_0_99"), "ok\nok\n");
    EXPECT_EQ(PersistentDataManager::Instance()->gemsPurchased, 126);
    const std::string pending = game.run("store pending");
    // Matches only the prefix of the id, since the rest is chosen by the store.
    EXPECT_NE(pending.find("paid local-"), std::string::npos) << pending;
}

// Where a run ends without warning: after the store took the payment and before the game heard of it, or
// after the game granted it while the record could not be saved.
enum class KillPoint { PaidNotDelivered, GrantedNotSaved };

// Also names the parameterized tests, so each result must be unique and made of characters that
// the test framework accepts in a name.
std::string nameOf(KillPoint point) {
    return point == KillPoint::PaidNotDelivered ? "PaidNotDelivered" : "GrantedNotSaved";
}

// The test framework finds this by argument lookup, so it must stay in the namespace of KillPoint;
// without it a failure would not show the point by name.
void PrintTo(KillPoint point, std::ostream* out) {
    *out << nameOf(point);
}

// Runs in the forked child and never returns into the test framework. The exit codes tell the
// parent which step failed: 2 the approval, 3 the grant, 4 the kill. _exit skips the exit handlers
// and buffered output that the child inherited from the parent.
[[noreturn]] void buyAndDie(const std::string& dataDir, KillPoint point) {
    {
        BoardScenario game(dataDir, atLevel(1));
        game.run(SETTLE);
        if (point == KillPoint::GrantedNotSaved)
            PersistentDataManager::Instance()->tutorialStep = TutorialStep::mergeCreature;
        game.run("store buy tx_vkr_gem_bundle_0_99");
        // Approves at the store directly and runs no frames afterwards, so for PaidNotDelivered
        // the kill comes before the game can handle the delivery.
        if (!Engine::SdkHost::ensure().localStore()->approve()) _exit(2);
        if (point == KillPoint::GrantedNotSaved) {
            game.run(SETTLE);
            // Makes sure the grant did happen in memory; otherwise this point would test the same
            // case as PaidNotDelivered.
            if (PersistentDataManager::Instance()->gemsPurchased != 126) _exit(3);
        }
        // SIGKILL cannot be caught, and the game is still in scope, so no destructor gets a chance
        // to save or confirm anything.
        kill(getpid(), SIGKILL);
    }
    _exit(4);
}

class StoreKill : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StoreKill, APurchaseOfAKilledRunIsGrantedAtTheNextStartExactlyOnce) {
    // Belongs to the parent. The child ends by a signal or _exit, so the destructor of its copy
    // does not run and the folder remains for the runs below.
    TestSupport::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) buyAndDie(dir.path(), GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An ordinary exit means that a step in the child failed, and the message gives its code; -1
    // stands for an end by some other signal.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the run ended before it was killed: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    // The first run must recover the purchase and the second must not grant it again, so both
    // expect 126 gems and one transaction.
    for (int run = 1; run <= 2; ++run) {
        // Passes no seed, so the run starts from what the killed run left in the folder.
        BoardScenario game(dir.path(), nullptr);
        game.run(SETTLE);
        const auto saved = game.saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->gemsPurchased, 126) << "run " << run;
        EXPECT_EQ(saved->grantedTransactions.size(), 1u) << "run " << run;
        EXPECT_EQ(game.run("store pending"), "ok\n") << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, StoreKill,
                         ::testing::Values(KillPoint::PaidNotDelivered, KillPoint::GrantedNotSaved),
                         [](const ::testing::TestParamInfo<KillPoint>& param) {
                             // Names the tests after their kill point instead of by index.
                             return nameOf(param.param);
                         });

}  // namespace
