#pragma once

#include <functional>

/// Runs `writes` on the progress so that all of them are kept or none. False when the device had no room for them:
/// the learner has been told, and the app goes on without them. Any other failure is thrown.
///
/// What a feature shows as done, it shows only once this has answered true; a note that is lost on a full disk, such
/// as "the first tap has been made", needs no more than the call.
bool tryStoring(const std::function<void()>& writes);

/// While one lives, a write to the progress that finds no room does not tell the learner so: the flow that made it
/// says in its own message that it failed, and one message is enough.
class OwnFailureMessage {
public:
    OwnFailureMessage();
    ~OwnFailureMessage();
    OwnFailureMessage(const OwnFailureMessage&) = delete;
    OwnFailureMessage& operator=(const OwnFailureMessage&) = delete;

    /// Whether the learner is to be told of a write that found no room, that is whether no flow has its own message.
    static bool noticeIsDue();
};
