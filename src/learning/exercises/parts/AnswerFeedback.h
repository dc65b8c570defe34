#pragma once

class Node;
class Owner;

/// The small motions with which a control answers a tap, so that colour is not the only sign.
namespace AnswerFeedback {

/// For a right tap.
void pulse(const Owner* owner, const Node& control, double scale);
/// For a wrong one.
void shake(const Owner* owner, const Node& control);

} // namespace AnswerFeedback
