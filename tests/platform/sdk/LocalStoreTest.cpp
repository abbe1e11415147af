/*
 * Exercises a local store that sells from a small catalogue and reports to a listener. The store
 * posts its work to a queue in the rig, and frames() drains it, so answers reach the Buyer only
 * when a test asks for them. The Buyer turns each callback into a line of text, and tests compare
 * the last line or the whole journal. Purchases not yet confirmed are kept in the data folder,
 * which is how a second store can deliver them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/sdk/LocalStore.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::LocalStore;

// Records what the store tells its buyer.
class Buyer : public Engine::StoreListener {
public:
    void onInitialized() override { journal.push_back("initialized"); }
    void onInitializeFailed(const std::string& reason) override {
        journal.push_back("init failed " + reason);
    }
    void onPurchase(const Engine::StorePurchase& p) override {
        journal.push_back("paid " + p.transactionId + " " + p.productId);
    }
    void onPurchaseFailed(const std::string& id, const std::string& reason) override {
        journal.push_back("failed " + id + " " + reason);
    }
    std::vector<std::string> journal;
};

// A local store over a data folder whose later work runs when the test says.
struct StoreRig {
    // The constructor only asks the store to connect; it is not initialized until frames() has
    // run.
    explicit StoreRig(const std::string& folder, LocalStore::Mode mode = LocalStore::Mode::Ask)
        : files(folder),
          store(
              mode, [this](std::function<void()> work) { later.push_back(std::move(work)); }, files,
              LocalStore::parseCatalogue(R"([{"id": "gems", "price": "0.99", "currency": "EUR"}])")) {
        store.initialize({"gems"}, buyer);
    }
    // Runs the work posted so far, and what that work posts, as frames would.
    void frames() {
        // Each item is taken out before it runs, since it may post more and make the vector
        // reallocate. The loop ends only on an empty queue, so work that keeps reposting itself
        // would hang the test.
        while (!later.empty()) {
            auto work = std::move(later.front());
            later.erase(later.begin());
            work();
        }
    }

    Engine::Files files;
    std::vector<std::function<void()>> later;
    std::shared_ptr<Buyer> buyer = std::make_shared<Buyer>();
    LocalStore store;
};

TEST(LocalStore, ConnectsOnALaterFrameAndSellsOnlyRegisteredProductsOfItsTable) {
    TestSupport::TempDir dir;
    StoreRig rig(dir.path());
    EXPECT_FALSE(rig.store.initialized()) << "never inside the call that asked";
    rig.frames();
    EXPECT_TRUE(rig.store.initialized());
    // Stops the test here on null, because the next line dereferences the product.
    ASSERT_NE(rig.store.product("gems"), nullptr);
    EXPECT_EQ(rig.store.product("gems")->localizedPriceString, "0.99");
    EXPECT_EQ(rig.store.product("other"), nullptr);
    rig.store.initiatePurchase("other");
    rig.frames();
    EXPECT_EQ(rig.buyer->journal.back(), "failed other ProductUnavailable");
}

TEST(LocalStore, AnUnconfirmedPurchaseIsDeliveredAgainByTheNextStoreAndIdsCountOn) {
    TestSupport::TempDir dir;
    {
        // The inner scope destroys the first store with local-1 paid but not confirmed, so the
        // next store can learn of it only from the folder.
        StoreRig rig(dir.path());
        rig.frames();
        rig.store.initiatePurchase("gems");
        // In Ask mode a purchase stays in waiting() until approve() or decline() answers it.
        EXPECT_EQ(rig.store.waiting().size(), 1u);
        EXPECT_TRUE(rig.store.approve());
        rig.frames();
        EXPECT_EQ(rig.buyer->journal.back(), "paid local-1 gems");
    }
    StoreRig next(dir.path(), LocalStore::Mode::Approve);
    next.frames();
    EXPECT_EQ(next.buyer->journal, (std::vector<std::string>{"initialized", "paid local-1 gems"}));
    // Confirming empties the pending list, yet the next id is local-2, so ids do not come from the
    // number of pending purchases.
    next.store.confirmPendingPurchase("local-1");
    EXPECT_TRUE(next.store.pending().empty());
    next.store.initiatePurchase("gems");
    next.frames();
    EXPECT_EQ(next.buyer->journal.back(), "paid local-2 gems") << "the counter lives in the data folder";
}

TEST(LocalStore, DeclineAnswersTheOldestWaitingPurchaseAndKeepsNothing) {
    TestSupport::TempDir dir;
    StoreRig rig(dir.path(), LocalStore::Mode::Decline);
    rig.frames();
    rig.store.initiatePurchase("gems");
    rig.frames();
    EXPECT_EQ(rig.buyer->journal.back(), "failed gems UserCancelled");
    EXPECT_TRUE(rig.store.waiting().empty());
    EXPECT_TRUE(rig.store.pending().empty());
    // With nothing left waiting, decline() reports false.
    EXPECT_FALSE(rig.store.decline());
}

TEST(LocalStore, ModesReadFromTheSettingsDefaultToAsk) {
    EXPECT_EQ(LocalStore::modeOf(""), LocalStore::Mode::Ask);
    EXPECT_EQ(LocalStore::modeOf("approve"), LocalStore::Mode::Approve);
    EXPECT_EQ(LocalStore::modeOf("decline"), LocalStore::Mode::Decline);
    // An unknown word counts as Ask, so a misspelt setting leaves purchases waiting rather than
    // approving them.
    EXPECT_EQ(LocalStore::modeOf("sometimes"), LocalStore::Mode::Ask);
}

}  // namespace
