/*
 * Runs a scripted ad provider on a clock supplied by the caller. A load is queued with the outcome
 * in force at that moment; update() then reads the clock once, runs the initialization handlers,
 * answers the queued loads and steps the living ads, in that order. The service owns the shared
 * Core, while ads hold it weakly and are themselves held weakly by it, so either side can go
 * first. Full-screen ads track readiness, showing, reward and closing as times compared with the
 * clock.
 */
#include "platform/SimulatedAdService.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ff {

namespace {

// Frame-stepped clocks add up sums that land a hair short of the due time.
constexpr double kTimeSlack = 1e-9;
// Infinity as a due time compares greater than any finite clock reading, so due() stays false
// without a special case.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Serves both directions, name to outcome and back. Its order is also the order in which
// parseAdOutcome lists the accepted words.
constexpr std::array<std::pair<std::string_view, AdOutcome>, 5> kOutcomeNames{{
    {"fill", AdOutcome::Fill},
    {"nofill", AdOutcome::NoFill},
    {"late", AdOutcome::Late},
    {"never", AdOutcome::Never},
    {"close", AdOutcome::Close},
}};

// The slack matters with stepped clocks: ten steps of 0.1 add up to 0.9999999999999999, which
// still counts as having reached 1.0.
bool due(double now, double at) {
  return now + kTimeSlack >= at;
}

// Seconds from the load until the ad can be shown (or the banner fills).
double readyAfter(AdOutcome outcome) {
  // NoFill shares the infinite delay for completeness; update() creates no full-screen ad for it,
  // so the value matters for Never.
  switch (outcome) {
    case AdOutcome::Fill:
    case AdOutcome::Close:
      return SimulatedAdService::kReadyAfter;
    case AdOutcome::Late:
      return SimulatedAdService::kLateReadyAfter;
    case AdOutcome::NoFill:
    case AdOutcome::Never:
      break;
  }
  return kNever;
}

// What the service steps on every update.
class TimedAd {
 public:
  virtual ~TimedAd() = default;
  virtual void step(double now) = 0;
  // Must stay true once it turns true: update() stops stepping such an ad and drops it from its
  // list for good.
  virtual bool isOver() const = 0;
};

}  // namespace

struct SimulatedAdService::Core {
  struct PendingLoad {
    AdLoadId id = kNoAdLoad;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    // Copied when the load is queued, so a setOutcome() call before the answering update does not
    // change this load.
    AdOutcome outcome = AdOutcome::Fill;
    // Readiness counts from here, not from the answer: a Fill load made at 10 and answered at 10.5
    // is ready at 11.
    double time = 0.0;
    InterstitialHandler onInterstitial;
    RewardedHandler onRewarded;
  };

  std::function<double()> clock;
  // Indexed by the numeric value of AdFormat, which therefore has to stay within 0 to 2.
  std::array<AdOutcome, 3> outcomes{};
  bool initialized = false;
  std::vector<InitHandler> initHandlers;
  std::vector<PendingLoad> loads;
  // Weak on purpose: the caller owns the ad, and releasing its last reference ends the ad without
  // any call to the service.
  std::vector<std::weak_ptr<TimedAd>> ads;
  std::vector<Request> requests;
  std::vector<Show> shows;
  AdLoadId lastLoad = kNoAdLoad;

  AdOutcome outcomeOf(AdFormat format) const { return outcomes[static_cast<std::size_t>(format)]; }
};

namespace {

using Core = SimulatedAdService::Core;

class SimulatedBanner final : public BannerAd, public TimedAd {
 public:
  SimulatedBanner(std::weak_ptr<Core> core, std::string unitId, BannerPosition position)
      : core_(std::move(core)), unitId_(std::move(unitId)), position_(position) {}

  const std::string& unitId() const override { return unitId_; }
  BannerPosition position() const override { return position_; }

  // A repeated load replaces the pending wait and its due time, but loaded_ is kept, so a banner
  // that was filled once still reports loaded after a later NoFill.
  void load() override {
    auto core = core_.lock();
    if (destroyed_ || !core) return;
    const double now = core->clock();
    core->requests.push_back({unitId_, AdFormat::Banner, now});
    const AdOutcome outcome = core->outcomeOf(AdFormat::Banner);
    waiting_ = outcome != AdOutcome::NoFill && outcome != AdOutcome::Never;
    // Fill and Close fill at the next update, never inside this call.
    fillAt_ = outcome == AdOutcome::Late ? now + SimulatedAdService::kLateReadyAfter : now;
  }

  bool isLoaded() const override { return loaded_ && !destroyed_; }
  void destroy() override { destroyed_ = true; }
  bool isDestroyed() const override { return destroyed_; }

  void step(double now) override {
    if (waiting_ && due(now, fillAt_)) {
      waiting_ = false;
      loaded_ = true;
    }
  }
  bool isOver() const override { return destroyed_; }

 private:
  std::weak_ptr<Core> core_;
  std::string unitId_;
  BannerPosition position_;
  bool waiting_ = false;
  bool loaded_ = false;
  double fillAt_ = 0.0;
  bool destroyed_ = false;
};

// Shared life of both full-screen kinds. shown_ is set by the first successful show and stays set,
// making the ad single-use; showing_ covers just the time on screen. beginShow() starts that time
// and step() ends it.
template <class Base>
class SimulatedFullScreenAd : public Base, public TimedAd {
 public:
  SimulatedFullScreenAd(std::weak_ptr<Core> core, std::string unitId, AdOutcome outcome, double loadTime)
      : core_(std::move(core)),
        unitId_(std::move(unitId)),
        outcome_(outcome),
        readyAt_(loadTime + readyAfter(outcome)) {}

  const std::string& unitId() const override { return unitId_; }

  // Reads the clock directly, so an ad can become showable between two updates. It turns false for
  // good once the ad is shown or destroyed, or the service is gone.
  bool canShowAd() const override {
    auto core = core_.lock();
    return core && !destroyed_ && !shown_ && due(core->clock(), readyAt_);
  }
  bool isShowing() const override { return showing_; }

  // Sends no closing notification, and drops a pending failure and the reward handler, along with
  // whatever that handler captured.
  void destroy() override {
    destroyed_ = true;
    showing_ = false;
    failure_.clear();
    onReward_ = nullptr;
  }
  bool isDestroyed() const override { return destroyed_; }
  bool isOver() const override { return destroyed_; }

  void step(double now) override {
    if (!failure_.empty()) {
      // Emptied before notifying, so a handler that calls show() again can record a new failure,
      // which then waits for a later step.
      const std::string error = std::move(failure_);
      failure_.clear();
      this->notifyFailedToShow(error);
    }
    if (!showing_) return;
    if (outcome_ == AdOutcome::Close) {
      if (due(now, shownAt_ + SimulatedAdService::kEarlyCloseAfter)) close();
      return;
    }
    if (!due(now, shownAt_ + SimulatedAdService::kRewardAfter)) return;
    // Taken out of the member first so that the reward is given once; a moved-from std::function
    // has an unspecified state, hence the explicit reset. Shown at 11, the ad rewards at the first
    // update from 16 on and closes in the same step.
    if (RewardedAd::RewardHandler reward = std::move(onReward_)) {
      onReward_ = nullptr;
      reward(AdReward{"reward", 1});
      // The reward handler may have destroyed the ad, and a destroyed ad must not report closing.
      if (destroyed_) return;
    }
    close();
  }

 protected:
  // A refused show is recorded here and reported by step(), not inside the caller's call. It
  // leaves shown_ unset, so an ad refused as not ready can be shown later. Several refusals before
  // a step leave just the last message.
  void beginShow(RewardedAd::RewardHandler onReward) {
    auto core = core_.lock();
    if (destroyed_ || !core) return;
    if (!canShowAd()) {
      failure_ =
          std::string(shown_ ? SimulatedAdService::kAlreadyShownError : SimulatedAdService::kNotReadyError);
      return;
    }
    shown_ = true;
    showing_ = true;
    shownAt_ = core->clock();
    onReward_ = std::move(onReward);
    core->shows.push_back({unitId_, this->format(), shownAt_});
  }

 private:
  // State is cleared before notifying, so the handler already sees isShowing() as false.
  void close() {
    showing_ = false;
    onReward_ = nullptr;
    this->notifyClosed();
  }

  std::weak_ptr<Core> core_;
  std::string unitId_;
  AdOutcome outcome_;
  double readyAt_;
  bool shown_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
  double shownAt_ = 0.0;
  std::string failure_;  // a failed show, reported at the next update
  RewardedAd::RewardHandler onReward_;
};

class SimulatedInterstitial final : public SimulatedFullScreenAd<InterstitialAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  // With no reward handler, step() skips the reward and simply closes the ad when kRewardAfter has
  // passed.
  void show() override { beginShow({}); }
};

class SimulatedRewarded final : public SimulatedFullScreenAd<RewardedAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  void show(RewardHandler onReward) override { beginShow(std::move(onReward)); }
};

}  // namespace

// ---- outcomes -------------------------------------------------------------------------------------

std::string_view toString(AdOutcome outcome) {
  for (const auto& [name, value] : kOutcomeNames)
    if (value == outcome) return name;
  return "unknown";
}

std::optional<AdOutcome> parseAdOutcome(std::string_view text, std::string* error) {
  for (const auto& [name, value] : kOutcomeNames)
    if (name == text) return value;
  if (error) {
    *error = "unknown ad outcome \"" + std::string(text) + "\" (expected";
    // Joins the words as " fill, nofill, late, never or close": a space before the first, "or"
    // before the last, commas between the others.
    for (std::size_t i = 0; i < kOutcomeNames.size(); ++i)
      *error += (i == 0                          ? " "
                 : i + 1 == kOutcomeNames.size() ? " or "
                                                 : ", ") +
                std::string(kOutcomeNames[i].first);
    *error += ")";
  }
  return std::nullopt;
}

// ---- SimulatedAdService ---------------------------------------------------------------------------

SimulatedAdService::SimulatedAdService(std::function<double()> clock, AdOutcome outcome)
    : core_(std::make_shared<Core>()) {
  // Later code calls the clock without checking it, so an empty one is refused here.
  if (!clock) throw std::invalid_argument("SimulatedAdService needs a clock");
  core_->clock = std::move(clock);
  core_->outcomes.fill(outcome);
}

SimulatedAdService::~SimulatedAdService() = default;

void SimulatedAdService::setOutcome(AdOutcome outcome) {
  core_->outcomes.fill(outcome);
}

void SimulatedAdService::setOutcome(AdFormat format, AdOutcome outcome) {
  core_->outcomes[static_cast<std::size_t>(format)] = outcome;
}

AdOutcome SimulatedAdService::outcome(AdFormat format) const {
  return core_->outcomeOf(format);
}

void SimulatedAdService::initialize(InitHandler onComplete) {
  // An empty handler becomes a no-op because update() calls each entry unchecked and takes a
  // non-empty queue as the request to initialize.
  core_->initHandlers.push_back(onComplete ? std::move(onComplete) : InitHandler([] {}));
}

std::shared_ptr<BannerAd> SimulatedAdService::createBanner(std::string_view unitId, BannerPosition position) {
  auto banner = std::make_shared<SimulatedBanner>(core_, std::string(unitId), position);
  core_->ads.push_back(banner);
  return banner;
}

AdLoadId SimulatedAdService::loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) {
  return load(AdFormat::Interstitial, unitId, std::move(onAnswer), {});
}

AdLoadId SimulatedAdService::loadRewarded(std::string_view unitId, RewardedHandler onAnswer) {
  return load(AdFormat::Rewarded, unitId, {}, std::move(onAnswer));
}

AdLoadId SimulatedAdService::load(AdFormat format, std::string_view unitId,
                                  InterstitialHandler onInterstitial, RewardedHandler onRewarded) {
  const double now = core_->clock();
  // The reference holds only while loads does not grow; nothing below appends to it.
  Core::PendingLoad& pending = core_->loads.emplace_back();
  pending.id = ++core_->lastLoad;
  pending.format = format;
  pending.unitId = std::string(unitId);
  pending.outcome = core_->outcomeOf(format);
  pending.time = now;
  pending.onInterstitial = std::move(onInterstitial);
  pending.onRewarded = std::move(onRewarded);
  core_->requests.push_back({pending.unitId, format, now});
  return pending.id;
}

void SimulatedAdService::cancelLoad(AdLoadId id) {
  // The entry stays in place with its handlers cleared, since a handler may cancel while update()
  // is walking the list by index. update() later discards it without creating an ad, and its
  // request stays recorded.
  for (Core::PendingLoad& pending : core_->loads)
    if (pending.id == id) {
      pending.onInterstitial = nullptr;
      pending.onRewarded = nullptr;
    }
}

void SimulatedAdService::update() {
  // Handlers may ask for more (loads, shows, banners); anything they add waits for the next update.
  const std::shared_ptr<Core> core = core_;
  // One reading serves the whole pass, and the local core above keeps the state alive even if a
  // handler destroys the service.
  const double now = core->clock();

  if (!core->initHandlers.empty()) {
    core->initialized = true;
    std::vector<InitHandler> handlers;
    // Swapping lets handlers register further ones without disturbing this loop.
    handlers.swap(core->initHandlers);
    for (InitHandler& handler : handlers) handler();
  }

  const std::size_t loadCount = core->loads.size();
  for (std::size_t i = 0; i < loadCount; ++i) {
    // Moved out because a handler may add loads and reallocate the vector. With two loads queued
    // and a third added by the first handler, the loop ends at two and the erase below leaves the
    // third.
    Core::PendingLoad answer = std::move(core->loads[i]);
    core->loads[i].id = kNoAdLoad;
    // Late and Never count as filled: the caller gets an ad now, and its readiness time decides
    // when it can be shown.
    const bool filled = answer.outcome != AdOutcome::NoFill;
    const std::string_view error = filled ? std::string_view{} : kNoFillError;
    if (answer.onInterstitial) {
      std::shared_ptr<SimulatedInterstitial> ad;
      if (filled) {
        ad = std::make_shared<SimulatedInterstitial>(core, answer.unitId, answer.outcome, answer.time);
        core->ads.push_back(ad);
      }
      answer.onInterstitial(std::move(ad), error);
    } else if (answer.onRewarded) {
      std::shared_ptr<SimulatedRewarded> ad;
      if (filled) {
        ad = std::make_shared<SimulatedRewarded>(core, answer.unitId, answer.outcome, answer.time);
        core->ads.push_back(ad);
      }
      answer.onRewarded(std::move(ad), error);
    }
  }
  core->loads.erase(core->loads.begin(), core->loads.begin() + static_cast<std::ptrdiff_t>(loadCount));

  // Counted after the answers, so ads just created are stepped in this pass, while ads added by a
  // step wait.
  const std::size_t adCount = core->ads.size();
  for (std::size_t i = 0; i < adCount; ++i)
    if (std::shared_ptr<TimedAd> ad = core->ads[i].lock(); ad && !ad->isOver()) ad->step(now);
  std::erase_if(core->ads, [](const std::weak_ptr<TimedAd>& weak) {
    auto ad = weak.lock();
    return !ad || ad->isOver();
  });
}

bool SimulatedAdService::isInitialized() const {
  return core_->initialized;
}

const std::vector<SimulatedAdService::Request>& SimulatedAdService::requests() const {
  return core_->requests;
}

const std::vector<SimulatedAdService::Show>& SimulatedAdService::shows() const {
  return core_->shows;
}

bool SimulatedAdService::isShowingFullScreenAd() const {
  for (const std::weak_ptr<TimedAd>& weak : core_->ads) {
    auto ad = weak.lock();
    if (!ad || ad->isOver()) continue;
    // TimedAd knows nothing of showing, so this casts across to the other base; an ad without that
    // base gives null and is passed over.
    if (auto full = std::dynamic_pointer_cast<FullScreenAd>(ad); full && full->isShowing()) return true;
  }
  return false;
}

}  // namespace ff
