/*
 * Exercises saved games and sign-in through a service backed by a folder on disk, together with
 * the save texts, the blank cover image and the iCloud store. Service calls return before their
 * answers are known; callbacks arrive while the test steps engine frames, so the fixture wraps
 * sign-in, save and load in helpers that step until the answer comes. The tests then compare the
 * answers with the log and with the files in the folder, where a snapshot is a subfolder holding
 * its data, metadata and cover. Signing in comes first, since loading and saving fail without it.
 */
#include "core_library/googleplaygames/GPGService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core_library/googleplaygames/CoverImage.h"
#include "core_library/googleplaygames/GPGSave.h"
#include "core_library/googleplaygames/iCloudSave.h"
#include "platform/core/Time.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/log/LogCapture.h"
#include "platform/sdk/playgames/FolderPlayGames.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace std::chrono_literals;
using com::tamblix::googleplaygames::CoverImage;
using com::tamblix::googleplaygames::GPGSave;
using com::tamblix::googleplaygames::GPGService;
using Engine::FolderPlayGames;
using Bytes = std::vector<std::uint8_t>;

Bytes bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The service over the folder stand-in, in a running engine whose frames the test steps.
class GPGServiceTest : public ::testing::Test {
protected:
    GPGServiceTest() {
        FolderPlayGames::Options options;
        options.folder = folder.path();
        options.now = [this] { return test.clock().unixSeconds(); };
        auto made = std::make_unique<FolderPlayGames>(std::move(options));
        games = made.get();
        service = std::make_unique<GPGService>(std::move(made), &test.clock());
    }

    // Steps frames until `done` holds; false after about three seconds.
    template <class Done>
    bool frameUntil(Done done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            test.frames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more, so an answer delivered by the very last frame still counts.
        return done();
    }
    bool signIn() {
        std::optional<bool> answer;
        service->SignIn([&](bool ok) { answer = ok; });
        EXPECT_TRUE(frameUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }
    bool save(std::optional<std::string> name, const std::string& data,
              std::chrono::milliseconds played = 0ms) {
        std::optional<bool> answer;
        service->Save(
            std::move(name), bytes(data), [&](bool ok) { answer = ok; }, played);
        EXPECT_TRUE(frameUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }
    std::optional<Bytes> load(std::optional<std::string> name) {
        // The outer optional says whether the callback has run and the inner one whether the load
        // gave data. A failed load is thus an answer holding nullopt, not a reason to keep
        // stepping.
        std::optional<std::optional<Bytes>> answer;
        service->Load(std::move(name), [&](std::optional<Bytes> b) { answer = std::move(b); });
        EXPECT_TRUE(frameUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }
    // Reads the metadata straight from the snapshot's folder, bypassing the service. A missing or
    // unreadable file fails the test and yields default metadata.
    Engine::SnapshotMetadata meta(const std::string& name) {
        Engine::SnapshotMetadata m;
        const auto text = Engine::Files(folder.path()).read(folder.file(name + "/meta.json"));
        EXPECT_TRUE(text && Engine::Json::read(*text, m));
        return m;
    }

    TestSupport::TestRuntime test;
    TestSupport::TempDir folder;
    FolderPlayGames* games = nullptr;
    std::unique_ptr<GPGService> service;
};

TEST_F(GPGServiceTest, ASignInAnswersOnALaterFrameAndSetsUpTheClientOnce) {
    Engine::LogCapture log;
    std::optional<bool> answer;
    std::int64_t answeredIn = -1;
    const auto askedIn = Engine::Time::frameCount();
    service->SignIn([&](bool ok) {
        answer = ok;
        answeredIn = Engine::Time::frameCount();
    });
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(service->isWaitingForAuth);
    ASSERT_TRUE(frameUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    // Comparing frame numbers proves that the callback ran in a later frame and not merely after
    // the call returned.
    EXPECT_GT(answeredIn, askedIn);
    EXPECT_FALSE(service->isWaitingForAuth);
    EXPECT_TRUE(service->authenticated());
    EXPECT_TRUE(log.contains("info: GPG signIn() Social.localUser.Authenticate: True"));

    log.clear();
    EXPECT_TRUE(signIn()) << "already signed in";
    // The logged condition is false because its second half fails: no sign-in is pending, but the
    // user is already authenticated.
    EXPECT_TRUE(
        log.contains("info: GPG signIn() (!isWaitingForAuth && !Social.localUser.authenticated) false"));
    EXPECT_FALSE(log.contains("Authenticate:")) << "no new authentication";
    EXPECT_FALSE(log.contains("GPG initGPG start")) << "set up once";
}

TEST_F(GPGServiceTest, ASecondSignInWhileTheFirstWaitsGetsFalseAndTheFirstTheAnswer) {
    std::optional<bool> first, second;
    service->SignIn([&](bool ok) { first = ok; });
    service->SignIn([&](bool ok) { second = ok; });
    EXPECT_FALSE(second.has_value()) << "not inside the call";
    // Both requests are pending before any frame is stepped. The second is turned down rather than
    // queued, yet its refusal still comes through a frame.
    ASSERT_TRUE(frameUntil([&] { return first.has_value() && second.has_value(); }));
    EXPECT_FALSE(*second);
    EXPECT_TRUE(*first);
}

TEST_F(GPGServiceTest, ARefusedSignInAnswersFalse) {
    games->setSignInAnswer(FolderPlayGames::SignInAnswer::Refuse);
    Engine::LogCapture log;
    EXPECT_FALSE(signIn());
    EXPECT_FALSE(service->isWaitingForAuth);
    EXPECT_TRUE(log.contains("info: GPG signIn() Social.localUser.Authenticate: False"));
}

TEST_F(GPGServiceTest, WithoutSignInLoadAndSaveFailAndShowNothing) {
    Engine::LogCapture log;
    EXPECT_EQ(load("vkr_data.dat"), std::nullopt);
    EXPECT_FALSE(save("vkr_data.dat", "{}"));
    // A missing name would normally open the selection screen, so this pair checks that the
    // sign-in test comes before it.
    EXPECT_EQ(load(std::nullopt), std::nullopt);
    EXPECT_FALSE(save(std::nullopt, "{}"));
    EXPECT_TRUE(log.contains("info: GPG load end() inData? :null"));
    EXPECT_TRUE(log.contains("info: GPG save end() isSaved? :False"));
    EXPECT_FALSE(log.contains("select")) << "no selection screen";
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(GPGServiceTest, ASavedGameReadsBackWithThePlayedTimeDescriptionAndCover) {
    ASSERT_TRUE(signIn());
    Engine::LogCapture log;
    const double from = test.clock().unixSeconds();
    // The play time is 1 hour, 12 minutes and 1.5 seconds, passed on in milliseconds without
    // rounding.
    ASSERT_TRUE(save("vkr_data.dat", "{\"name\":\"Zoë\"}", 4'321'500ms));
    const double to = test.clock().unixSeconds();
    const auto written = meta("vkr_data.dat");
    EXPECT_EQ(written.playedTimeMillis, 4'321'500) << "the record's play time, which decides conflicts";
    // Stamped on the stand-in's thread at some second while the frames ran.
    bool stampedThen = false;
    // The description shows whole seconds, so the search starts at the floor. With from at 1000.7
    // and to at 1002.2 it tries 1000, 1001 and 1002, each shifted by the local offset in force at
    // that moment.
    for (double t = std::floor(from); t <= to; t += 1.0)
        stampedThen = stampedThen ||
                      written.description == GPGSave::description(Engine::DateTime::FromUnixSeconds(
                                                 t + static_cast<double>(Engine::Clock::utcOffsetAt(t))));
    EXPECT_TRUE(stampedThen) << written.description;
    EXPECT_TRUE(log.contains("info: GPG Game " + written.description + " written"));
    EXPECT_TRUE(log.contains("info: GPG save end() isSaved? :True"));
    const auto cover = Engine::Files(folder.path()).read(folder.file("vkr_data.dat/cover.png"));
    ASSERT_TRUE(cover);
    EXPECT_EQ(bytes(*cover), CoverImage::blankPng(32, 32));

    EXPECT_EQ(load("vkr_data.dat"), bytes("{\"name\":\"Zoë\"}"));
    // The count is in bytes, not characters: the text has 14 characters, and the "ë" takes two
    // bytes in UTF-8.
    EXPECT_TRUE(log.contains("info: GPG load end() inData? :15"));
    EXPECT_EQ(load("never_written"), Bytes{}) << "a snapshot that holds nothing reads as no bytes";
}

TEST_F(GPGServiceTest, WithoutANameThePlayerPicksOrCreatesTheSnapshot) {
    ASSERT_TRUE(signIn());
    games->setSelectChoice(FolderPlayGames::SelectChoice::Create);
    // Skipping four characters leaves the minus sign in place, so the value parses as a negative
    // number. It is the tick count minus 2^63, for example 639028224000000000 -
    // 9223372036854775808 = -8584343812854775808, and therefore grows with time. The digits alone
    // would sort the other way round.
    const auto number = [](const std::string& name) { return std::stoll(name.substr(4)); };
    const auto before = number(GPGSave::newSnapshotName(test.clock().unixSeconds()));
    ASSERT_TRUE(save(std::nullopt, "created"));
    const auto after = number(GPGSave::newSnapshotName(test.clock().unixSeconds()));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].substr(0, 4), "save");
    EXPECT_GE(number(names[0]), before) << "named after the local time of the choice";
    EXPECT_LE(number(names[0]), after);
    EXPECT_TRUE(std::filesystem::exists(folder.file(names[0] + "/data")));

    Engine::LogCapture log;
    EXPECT_EQ(load(std::nullopt), std::nullopt) << "creating is not offered when loading";
    EXPECT_TRUE(log.contains("warning: GPG Error selecting save game: Canceled"));

    games->setSelectChoice(FolderPlayGames::SelectChoice::First);
    // Ten seconds separate the two snapshots, so the one saved next is plainly the newest and is
    // what the First choice picks.
    test.clock().advance(10);
    ASSERT_TRUE(save("picked_later", "newest"));
    EXPECT_EQ(load(std::nullopt), bytes("newest"));
    ASSERT_TRUE(save(std::nullopt, "over the newest"));
    // Loading by name proves that the save without a name went into the chosen snapshot and did
    // not create another.
    EXPECT_EQ(load("picked_later"), bytes("over the newest"));
}

TEST_F(GPGServiceTest, OverlappingLoadsEachAnswerTheirOwnCaller) {
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(save("a", "first"));
    ASSERT_TRUE(save("b", "second"));
    std::vector<std::string> heard;
    const auto record = [&](const char* who) {
        // The label is copied because it is a parameter of the outer lambda and is gone by the
        // time the answer arrives; the list is captured by reference.
        return [&, who](std::optional<Bytes> b) {
            heard.push_back(who + (b ? std::string(b->begin(), b->end()) : std::string("null")));
        };
    };
    service->Load("a", record("one:"));
    service->Load("b", record("two:"));
    ASSERT_TRUE(frameUntil([&] { return heard.size() >= 2; }));
    // The extra frames give a duplicate answer the chance to show up, which would make the list
    // longer than expected.
    test.frames(3);
    // The two loads may finish in either order, so the answers are sorted before comparing.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"one:first", "two:second"}));
}

TEST_F(GPGServiceTest, AnswersPendingWhenTheServiceGoesAwayAreDropped) {
    bool called = false;
    service->SignIn([&](bool) { called = true; });
    // No frame has been stepped yet, so the sign-in is still unanswered here. The frames that
    // follow would deliver a callback that had outlived the service.
    service.reset();
    test.frames(5);
    EXPECT_FALSE(called);
}

// Month, day and hour have no leading zero while minutes and seconds do. The cases cover both ends
// of the twelve-hour clock: hour 0 reads as 12 AM, hour 12 as 12 PM and hour 13 as 1 PM.
TEST(GPGSaveText, TheDescriptionAndNewNamesFollowTheDevicesDefaultForms) {
    EXPECT_EQ(GPGSave::description(Engine::DateTime(2026, 1, 2, 0, 5, 9)),
              "Saved Game at 1/2/2026 12:05:09 AM");
    EXPECT_EQ(GPGSave::description(Engine::DateTime(2026, 11, 30, 13, 0, 0)),
              "Saved Game at 11/30/2026 1:00:00 PM");
    EXPECT_EQ(GPGSave::description(Engine::DateTime(2026, 6, 1, 12, 0, 0)),
              "Saved Game at 6/1/2026 12:00:00 PM");
    // 2026-01-01 00:00 UTC: ticks 639028224000000000 with the top bit set.
    EXPECT_EQ(GPGSave::newSnapshotName(1'767'225'600.0), "save-8584343812854775808");
}

TEST(CoverImageTest, TheBlankCoverIsAValidPngOfTheAskedSize) {
    const Bytes png = CoverImage::blankPng(32, 32);
    // The signature takes 8 bytes and the IHDR chunk 25, so anything longer than 33 makes the
    // fixed offsets below valid to read.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // PNG stores its integers with the most significant byte first.
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
               (std::uint32_t(png[at + 2]) << 8) | png[at + 3];
    };
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(be32(16), 32u);
    EXPECT_EQ(be32(20), 32u);
    // Walk the chunks: IHDR, IDAT, IEND, each with a correct CRC.
    std::vector<std::string> types;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so even an empty one
    // needs 12 bytes.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = be32(at);
        std::uint32_t crc = 0xFFFFFFFFu;
        // The CRC covers the type and the data but not the length field, hence the range from at +
        // 4 to at + 8 + length.
        for (std::size_t i = at + 4; i < at + 8 + length; ++i) {
            crc ^= png[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        EXPECT_EQ(~crc, be32(at + 8 + length));
        types.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The length counts data alone, so the other 12 bytes are added. IHDR has 13 data bytes,
        // which takes the walk from 8 to 33.
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // The pixel data is stored uncompressed: 32 rows of one filter byte plus 32 four-byte pixels,
    // or 4128 bytes. The 2, 5 and 4 are the zlib header, the stored-block header and the checksum.
    // With the signature, the other chunks and the chunk framing this gives 4196 bytes.
    EXPECT_EQ(png.size(), 8u + 25u + (12u + 2u + 5u + 32u * 129u + 4u) + 12u);
}

TEST(ICloudSaveTest, TheStoreHoldsNothing) {
    using com::tamblix::iCloud::iCloudSave;
    iCloudSave::setData("{\"gems\":1}");
    // What was just set is not kept; reading gives an empty JSON object.
    EXPECT_EQ(iCloudSave::getData(), "{}");
    Engine::LogCapture log;
    iCloudSave::test();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"info: iCloudSave test Start begin",
                                                     "info: iCloudSave test Start end"}));
}

}  // namespace
