/*
 * Pins down what a MailData value gives back when it is read as a given type. The tests read
 * through as<T>(), which throws MailDataError on a mismatch, and ask with is<T>(), which answers
 * yes or no. Failure texts are compared whole, so their wording and the printed type names are
 * fixed here too. The last test covers the null Mail, whose target and data are both MailData.
 */
#include "game/framework/MailData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/board/BranchType.h"
#include "game/framework/Mail.h"
#include "game/framework/MailEnum.h"

namespace {

using Vellicor::Observer::ISubcriber;
using Vellicor::Observer::Mail;
using Vellicor::Observer::MailData;
using Vellicor::Observer::MailDataError;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::MailMap;

struct Offer {
    std::string name;
};

// Its handler does nothing because only its base class and its address matter to the tests.
struct Listener : ISubcriber {
    void sendMail(const Mail&) override {}
};

// Returns the text of the MailDataError that reading as T raises. A read that succeeds yields "no
// failure", so the comparison in the caller fails with a readable text. Other exceptions are not
// caught here.
template <class T>
std::string failureOf(const MailData& data) {
    try {
        (void)data.as<T>();
    } catch (const MailDataError& e) {
        return e.what();
    }
    return "no failure";
}

// There is no conversion between plain types: an int 5 is refused as float, and true is refused as
// int. A string literal is stored as a string, not as a pointer to characters.
TEST(MailDataTest, PlainValuesReadOnlyAsTheirOwnType) {
    EXPECT_EQ(MailData(5).as<int>(), 5);
    EXPECT_EQ(MailData(2.5f).as<float>(), 2.5f);
    EXPECT_TRUE(MailData(true).as<bool>());
    EXPECT_EQ(MailData("text").as<std::string>(), "text");

    EXPECT_EQ(failureOf<float>(MailData(5)), "MailData holds int, not float");
    EXPECT_EQ(failureOf<int>(MailData(5.0f)), "MailData holds float, not int");
    EXPECT_EQ(failureOf<int>(MailData(true)), "MailData holds bool, not int");
    EXPECT_EQ(failureOf<std::string>(MailData(1)), "MailData holds int, not string");
    EXPECT_EQ(failureOf<int>(MailData()), "MailData holds none, not int");
}

// An enum is not readable as its number or as another enum. The word "enum" stands before the held
// type only, and a type inside a namespace is printed with its full path.
TEST(MailDataTest, EnumsKeepTheirType) {
    const MailData branch(BranchType::war);
    EXPECT_TRUE(branch.is<BranchType>());
    EXPECT_EQ(branch.as<BranchType>(), BranchType::war);
    EXPECT_FALSE(branch.is<MailEnum>());
    EXPECT_EQ(failureOf<MailEnum>(branch),
              "MailData holds enum BranchType, not Vellicor::Observer::MailEnum");
    EXPECT_EQ(failureOf<int>(branch), "MailData holds enum BranchType, not int");
}

// None can be read as a pointer, shared_ptr or Ref, giving an empty handle, but not as a record by
// value, since there is no object to return. is<Offer*>() is still false, so it can't serve as a
// check before a handle read that accepts none.
TEST(MailDataTest, NoneReadsAsNullHandlesOnly) {
    const MailData none;
    EXPECT_TRUE(none.isNone());
    EXPECT_EQ(none.as<Offer*>(), nullptr);
    EXPECT_EQ(none.as<std::shared_ptr<Offer>>(), nullptr);
    EXPECT_FALSE(none.as<Engine::Ref<Engine::Component>>());
    // Null pointers become none when stored, so a receiver has one empty case to handle, however
    // the sender expressed it.
    EXPECT_TRUE(MailData(nullptr).isNone());
    EXPECT_TRUE(MailData(std::shared_ptr<Offer>()).isNone());
    EXPECT_FALSE(none.is<Offer*>());
    EXPECT_THROW((void)none.as<Offer>(), MailDataError);
}

// One stored shared_ptr can be read as the shared_ptr, as a plain or const pointer, or as the
// record itself. The pointers lead to the sender's own object, not to a copy.
TEST(MailDataTest, RecordsReadAsTheirExactType) {
    auto offer = std::make_shared<Offer>(Offer{"starter"});
    const MailData data(offer);
    EXPECT_EQ(data.as<std::shared_ptr<Offer>>(), offer);
    EXPECT_EQ(data.as<Offer*>(), offer.get());
    EXPECT_EQ(data.as<const Offer*>(), offer.get());
    EXPECT_EQ(data.as<Offer>().name, "starter");
    EXPECT_TRUE(data.is<Offer>());
    EXPECT_FALSE(data.is<Listener>());
    EXPECT_EQ(failureOf<std::shared_ptr<Listener>>(data),
              "MailData holds record (anonymous namespace)::Offer, "
              "not (anonymous namespace)::Listener");
    EXPECT_FALSE(data.isSubscriber());
}

TEST(MailDataTest, RecordsThatAreSubscribersSayWho) {
    auto listener = std::make_shared<Listener>();
    const MailData data(listener);
    EXPECT_EQ(data.subscriber(), listener.get());
    // Held as its own class, recognised through its interface.
    const MailData asInterface{std::shared_ptr<ISubcriber>(listener)};
    EXPECT_EQ(asInterface.subscriber(), listener.get());
    EXPECT_FALSE(MailData(3).isSubscriber());
}

// Comparing the two shared_ptrs compares addresses, so the copy must refer to the same map object.
// The last check differs only in 6 against 5, which is enough to make the values unequal.
TEST(MailDataTest, MapsAreSharedAndCompareByContent) {
    const MailData map(MailMap{{"value", 5}, {"type", "gems"}});
    const MailData copy = map;
    EXPECT_EQ(copy, map);
    EXPECT_EQ(copy.as<MailMap>().at("value").as<int>(), 5);
    EXPECT_EQ(map.as<std::shared_ptr<const MailMap>>(), copy.as<std::shared_ptr<const MailMap>>());
    EXPECT_NE(map, MailData(MailMap{{"value", 6}, {"type", "gems"}}));
}

// Asking for MailData returns the whole value, and is<MailData>() holds even for none.
TEST(MailDataTest, MailDataPassesThrough) {
    const MailData data(7);
    EXPECT_EQ(data.as<MailData>(), data);
    EXPECT_TRUE(MailData().is<MailData>());
}

// The null mail has no name of its own: by name alone it looks like a CHANGE_COINS mail.
TEST(MailDataTest, GetNullIsTheFirstNameWithNothing) {
    const Mail mail = Mail::GetNull();
    EXPECT_EQ(mail.name, MailEnum::CHANGE_COINS);
    EXPECT_TRUE(mail.target.isNone());
    EXPECT_TRUE(mail.data.isNone());
}

}  // namespace
