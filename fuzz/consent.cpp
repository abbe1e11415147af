// The consent record "policy.json" as the splash scene loads it: whatever the file holds, the store
// keeps a usable record, asks the backend something that follows from it, and saves a file that the
// next start reads back to the same record.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "services/consent/PolicyRepositories.h"

namespace {

using com::tamblix::backend::PolicyRequest;
using Controllers::PolicyRepositories;

PolicyRequest expectedRequest(const Vellicor::Models::PolicyModel& model) {
    if (model.accepting) return PolicyRequest::Accept;
    return model.accept ? PolicyRequest::Status : PolicyRequest::Reject;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::ScratchFolder folder;
    Engine::Files files(folder.path());
    const std::string path = folder.path() + PolicyRepositories::FILE_NAME;
    Fuzz::check(files.write(path, Fuzz::text(data, size)), "cannot write the consent record");

    PolicyRepositories store(folder.path());
    store.load();
    const auto model = store.policyModel();
    Fuzz::check(store.startupRequest() == expectedRequest(model),
                "a startup request the record does not say");
    Fuzz::check(store.needRequest() == (!model.accept || model.needRequest),
                "a request need the record does not say");

    store.save();
    PolicyRepositories next(folder.path());
    next.load();
    Fuzz::check(Engine::Json::equal(next.policyModel(), model),
                "the saved consent record reads back different");
    return 0;
}
