#include "server/login/SyncDecision.h"

#include "engine/core/Log.h"

namespace {

/// The most words that a device may hold and still take a cloud save that tells no count.
constexpr int fewWords = 10;

} // namespace

SyncAction decideSync(int localCount, std::optional<int> cloudCount)
{
    if (localCount <= 0) {
        Log::info("LoginController | Login_Callback | ELSE (realLearned > 0)");
        return SyncAction::Download;
    }
    Log::info("LoginController | Login_Callback | (realLearned > 0)");
    if (!cloudCount) {
        Log::info("LoginController | Login_Callback | (userSave.meta == null)");
        if (localCount <= fewWords) {
            Log::info("LoginController | Login_Callback | (realLearned < 11)");
            return SyncAction::Download;
        }
        Log::info("LoginController | Login_Callback | ELSE (realLearned < 11)");
        return SyncAction::Upload;
    }
    if (*cloudCount > localCount) {
        Log::info("LoginController | else if (dumpInfo.meta.LearnedWordsCount > realLearned)");
        return SyncAction::Download;
    }
    if (*cloudCount < localCount) {
        Log::info("LoginController | else if (dumpInfo.meta.LearnedWordsCount < realLearned)");
        return SyncAction::Upload;
    }
    Log::info(
        "LoginController | Login_Callback | RELOGIN ELSE | userSave.meta.LearnedWordsCount: {0} | realLearned: {1}",
        *cloudCount, localCount);
    return SyncAction::Nothing;
}
