/*
 * Answers both requests with a fixed result from a coroutine that first waits a frame, so a caller
 * has returned before its callback runs; an empty callback is skipped.
 */
#include "game/startup/AppleSignIn.h"

#include <utility>

#include "platform/core/Routine.h"

namespace {

Engine::Routine answerNextFrame(AppleSignIn::Callback callback, AppleSignIn::Result result) {
    co_await Engine::NextFrame{};
    if (callback) callback(result);
}

}  // namespace

// onLogin is never called.
void AppleSignIn::SignIn(Callback /*onLogin*/, Callback onError) {
    Result result;
    result.error = unavailable;
    StartCoroutine(answerNextFrame(std::move(onError), std::move(result)));
}

void AppleSignIn::GetCredentialState(const std::string& /*userId*/, Callback onState) {
    Result result;
    result.credentialState = 2;
    StartCoroutine(answerNextFrame(std::move(onState), std::move(result)));
}
