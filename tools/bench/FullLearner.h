#pragma once

class AppDriver;

namespace bench {

/// The learner the figures are taken for: past the tutorials, every lesson of every course learned, and each of the
/// six personal lists holding ten words.
void seedFullLearner(AppDriver& app);

} // namespace bench
