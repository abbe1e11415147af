/*
 * Checks how the consent record is kept in "policy.json" and which request its state leads to at
 * startup. The fixture gives each test its own folder and log capture; a test prepares the file,
 * builds a store on the folder, and then compares the model, the file's text and the log. A second
 * store on the same folder plays the part of a restarted program, since the file is what the two
 * share.
 */
#include "services/consent/PolicyRepositories.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/io/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Controllers {
namespace {

using com::tamblix::backend::PolicyRequest;
using Vellicor::Models::PolicyModel;

// A file that cannot be opened gives an empty text rather than an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on file before a
    // store loads it. Older content is replaced.
    std::ofstream(path) << text;
}

// The whole record as one JSON text, so a single comparison covers all three flags.
std::string flags(const PolicyModel& m) {
    return Engine::Json::write(m);
}

class PolicyRepositoriesTest : public testing::Test {
protected:
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // asks dir for its path.
    std::string file = dir.file("policy.json");
};

// A missing file is the normal first start: the defaults apply, nothing is logged, and loading
// does not create the file.
TEST_F(PolicyRepositoriesTest, WithoutAFileConsentIsAsked) {
    PolicyRepositories store(dir.path());
    EXPECT_EQ(store.pathFileName(), file);
    store.load();
    EXPECT_TRUE(store.needRequest());
    EXPECT_EQ(store.startupRequest(), PolicyRequest::Reject);
    EXPECT_EQ(flags(store.policyModel()), R"({"accept":false,"needRequest":true,"accepting":false})");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(log.lines().empty());
}

// A key that is absent keeps its default, so {"accept":true} still leaves needRequest true.
// Unknown keys are ignored and an empty file passes silently, but broken JSON or an array is
// logged as corrupted and leaves all the defaults.
TEST_F(PolicyRepositoriesTest, LoadOverwritesOnlyTheMembersTheFileHolds) {
    const struct {
        const char* text;
        const char* model;
        bool needRequest;
        const char* logged;
    } cases[] = {
        {R"({"accept":true})", R"({"accept":true,"needRequest":true,"accepting":false})", true, nullptr},
        {R"({"accept":true,"needRequest":false,"accepting":true,"extra":1})",
         R"({"accept":true,"needRequest":false,"accepting":true})", false, nullptr},
        {"", R"({"accept":false,"needRequest":true,"accepting":false})", true, nullptr},
        {R"({"accept":tru)", R"({"accept":false,"needRequest":true,"accepting":false})", true,
         "error: policy data corrupted"},
        {"[true]", R"({"accept":false,"needRequest":true,"accepting":false})", true,
         "error: policy data corrupted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(file, c.text);
        // The capture lasts for the whole loop, so lines from the case before would upset the
        // checks below.
        log.clear();
        PolicyRepositories store(dir.path());
        store.load();
        EXPECT_EQ(flags(store.policyModel()), c.model);
        EXPECT_EQ(store.needRequest(), c.needRequest);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        } else {
            EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
        }
    }
}

// Follows the record through its states: accepting asks for Accept at startup, a confirmed accept
// asks for Status, and a confirmed reject goes back to Reject. The file is read after most steps
// to show that no separate save is needed.
TEST_F(PolicyRepositoriesTest, EachStepOfTheRecordIsWrittenAsItHappens) {
    PolicyRepositories store(dir.path());
    store.accepting();
    EXPECT_EQ(readFile(file), R"({"accept":true,"needRequest":false,"accepting":true})");
    EXPECT_EQ(store.startupRequest(), PolicyRequest::Accept);
    EXPECT_FALSE(store.needRequest());

    PolicyRepositories restarted(dir.path());
    restarted.load();
    EXPECT_EQ(restarted.startupRequest(), PolicyRequest::Accept) << "sent again after a restart";

    store.acceptConfirmed();
    EXPECT_EQ(readFile(file), R"({"accept":true,"needRequest":false,"accepting":false})");
    EXPECT_EQ(store.startupRequest(), PolicyRequest::Status);
    // A negative status only raises needRequest; accept stays true in the file.
    store.statusReceived(false);
    EXPECT_EQ(readFile(file), R"({"accept":true,"needRequest":true,"accepting":false})");
    EXPECT_TRUE(store.needRequest());
    store.statusReceived(true);
    EXPECT_FALSE(store.needRequest());
    store.rejectConfirmed();
    EXPECT_EQ(readFile(file), R"({"accept":false,"needRequest":true,"accepting":false})");
    EXPECT_EQ(store.startupRequest(), PolicyRequest::Reject);
}

TEST_F(PolicyRepositoriesTest, AFailedWriteIsLoggedAndTheRecordInMemoryStillUsed) {
    // A folder under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(file);
    PolicyRepositories store(dir.path());
    store.accepting();
    EXPECT_TRUE(log.contains("error: ERROR!! Saving policy"));
    EXPECT_FALSE(store.needRequest());
}

// Leaves a unix socket file at the path.
bool bindSocketAt(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    // The extra byte copies the closing zero of the path.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Closing the descriptor does not remove the name that bind() made, so the socket file stays
    // behind for the test.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

TEST_F(PolicyRepositoriesTest, AnUnreadableFileIsLoggedAndTheRecordKept) {
    // A socket where the file belongs is there but cannot be opened, by the superuser either.
    ASSERT_TRUE(bindSocketAt(file));
    PolicyRepositories store(dir.path());
    store.load();
    EXPECT_TRUE(std::filesystem::is_socket(file)) << "nothing is removed";
    // Unlike a missing file, one that exists but cannot be opened is logged.
    EXPECT_TRUE(log.contains("error: policy not found"));
    EXPECT_TRUE(store.needRequest());
}

TEST_F(PolicyRepositoriesTest, ChangesFromSeveralThreadsLeaveAWholeFile) {
    PolicyRepositories store(dir.path());
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread runs. Threads 1 and
        // 3 accept, 0 and 2 report a status, 25 times each.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 25; ++i) {
                if (t % 2) {
                    store.accepting();
                } else {
                    store.statusReceived(i % 2 == 0);
                }
                store.needRequest();
            }
        });
    }
    // Destroying a jthread joins it, so all 100 changes are finished before the file is read
    // again.
    threads.clear();
    PolicyRepositories reread(dir.path());
    reread.load();
    EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
    // The file must hold the last change made in memory, so writes may not overtake each other.
    EXPECT_EQ(flags(reread.policyModel()), flags(store.policyModel()));
}

}  // namespace
}  // namespace Controllers
