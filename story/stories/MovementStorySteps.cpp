/*
 * Runs the story's scripted walks as routines. A walking step's StartStep starts a routine that
 * checks its objects, moves once per physics step and calls CallStepFinished on every way out, so
 * a missing marker skips the walk instead of halting the story. Objects are moved by LineWalk,
 * which sets positions directly, while the player is steered by feeding directions to PlayerInput.
 * Paths kept as text are looked up only when the walk starts. The meeting step does not walk: it
 * writes markers into other steps and so has to run before they start.
 */
#include "story/stories/MovementStorySteps.h"

#include <cmath>
#include <limits>

#include "core/constants/Constants.h"
#include "core/types/GameMode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Time.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "story/stories/PlayerStorySteps.h"
#include "story/stories/WorldStorySteps.h"

namespace BrindleMark::Story {

namespace {

// Both ways of walking use this distance: LineWalk to decide when a move lands on the marker, the
// player's walk to stop near it without being put on it.
constexpr float kArrivalDistance = 0.05f;
constexpr float kZeroLength = 0.00001f;
constexpr float kBossLeavesWithin = 7.0f;

// The frame time where the walk stands: a physics step's after one, else the frame's.
float FrameTime() {
    // A walk makes its first move before its first wait, possibly outside a physics step, and the
    // later ones after WaitForFixedUpdate. Measuring each by its own step keeps speed in units a
    // second.
    return engine::Time::inFixedTimeStep() ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
}

engine::Vector3 UnitOrZero(const engine::Vector3& d) {
    const float length = d.magnitude();
    // Two points on the same spot have a length near 0, and dividing by it would give huge or NaN
    // components. (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
    return length > kZeroLength ? d / length : engine::Vector3{};
}

engine::GameObject* FoundObject(engine::Component& step, const std::string& path, const char* field) {
    // An empty path is quietly taken as no object; only a path that finds nothing is logged.
    if (path.empty()) return nullptr;
    engine::GameObject* found = FindStoryObject(step, path);
    if (!found)
        engine::Log::Error("Story walk on " + step.gameObject().name() + ": no object '" + path + "' for " + field);
    return found;
}

// Null is a valid answer, as the walks then go on without animation. An Animator on the named
// object itself wins over one among its children.
engine::Animator* FoundAnimator(engine::Component& step, const std::string& path) {
    engine::GameObject* holder = FoundObject(step, path, "the animator");
    if (!holder) return nullptr;
    if (auto* animator = holder->GetComponent<engine::Animator>()) return animator;
    return holder->GetComponentInChildren<engine::Animator>(true);
}

void ShowWalking(engine::Animator* animator, bool walking, Direction facing) {
    if (!animator) return;
    // idle and isWalking are written as opposites and isRunning is cleared, so that no flag from
    // an earlier run outlasts the call. The facing is written on stopping too, which keeps the
    // character turned the same way.
    animator->SetBool(Constants::idle, !walking);
    animator->SetBool(Constants::isWalking, walking);
    animator->SetBool(Constants::isRunning, false);
    animator->SetInteger(Constants::directionInput, static_cast<int>(facing));
}

// One object on its way along the line from a start marker to an end marker.
class LineWalk {
public:
    LineWalk(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> end,
             engine::Ref<engine::GameObject> mover)
        : start_(std::move(start)), end_(std::move(end)), mover_(std::move(mover)) {}

    // Asked again at each move, since any of the three objects may be destroyed between two
    // physics steps.
    bool Ready() const { return start_ && end_ && mover_; }
    engine::Vector3 Direction() const {
        if (!start_ || !end_) return {};
        return UnitOrZero(end_->transform().position() - start_->transform().position());
    }
    // Uses both references unchecked, so Unready must have let the walk through first.
    void PlaceAtStart() { mover_->transform().SetPosition(start_->transform().position()); }
    float DistanceLeft() const {
        // A lost end marker or mover counts as arrived, which lets the walking loops end.
        if (!end_ || !mover_) return 0;
        return engine::Vector3::Distance(mover_->transform().position(), end_->transform().position());
    }
    bool Away() const { return DistanceLeft() > kArrivalDistance; }
    const engine::GameObject* Mover() const { return mover_.get(); }
    // Along the line by length; the move that comes within reach of the end lands on it.
    void Move(float length) {
        if (!Ready()) return;
        // With 0.06 left, a move of 0.02 would leave 0.04, which is within 0.05, so it lands. With
        // 0.5 left, a move of 2 gives -1.5 and lands too instead of overshooting. A length of 0
        // never lands.
        if (length > 0 && DistanceLeft() - length <= kArrivalDistance) {
            mover_->transform().SetPosition(end_->transform().position());
            return;
        }
        // The direction is that of the two markers, not from the mover to the end, so the mover
        // must already be on the line; PlaceAtStart sees to that.
        mover_->transform().SetPosition(mover_->transform().position() + Direction() * length);
    }

private:
    engine::Ref<engine::GameObject> start_, end_, mover_;
};

void ReadMarkers(const engine::ConfigNode& fields, const char* startKey, const char* endKey,
                 engine::Ref<engine::GameObject>& start, engine::Ref<engine::GameObject>& end) {
    // The references may be filled in only after Configure has returned, so start and end have to
    // be members of the step and not locals.
    fields.Reference(startKey, start);
    fields.Reference(endKey, end);
}

// What a run shows of a walk's end: who stands where.
void LogStands(const engine::GameObject* walker) {
    if (!walker) return;
    const engine::Vector3 at = walker->transform().position();
    engine::Log::Info(walker->name() + " stands at (" + engine::NumberFormat::Fixed(at.x, 2) + ", " +
                      engine::NumberFormat::Fixed(at.y, 2) + ")");
}

bool Unready(engine::Component& step, const LineWalk& walk) {
    // On true the caller must finish its step itself and return, or the story would go on waiting
    // for it.
    if (walk.Ready()) return false;
    engine::Log::Error("Story walk on " + step.gameObject().name() +
                       ": a marker or the object to move is missing; the walk is skipped");
    return true;
}

}  // namespace

Direction StoryStepMoveCharacterFromOnePointToOther::GetDirection(const engine::Vector3& direction) {
    // (-3, 2) gives Left and (1, -4) gives Down. A tie such as (2, 2) goes sideways, to Right, and
    // so does the zero vector of two markers on one spot.
    if (std::fabs(direction.x) >= std::fabs(direction.y)) return direction.x < 0 ? Direction::Left : Direction::Right;
    return direction.y < 0 ? Direction::Down : Direction::Up;
}

void StoryStepMoveCharacterFromOnePointToOther::Configure(const engine::ConfigNode& fields) {
    ReadMarkers(fields, "charStartPosition", "charEndPosition", charStartPosition, charEndPosition);
    transformToMove = fields.String("transformToMove");
    bossAnimator = fields.String("bossAnimator");
    // The present value is passed as the fallback, so a field missing from the content keeps the
    // default set in the header.
    speed = fields.Float("speed", speed);
    movementTimeout = fields.Float("movementTimeout", movementTimeout);
}

void StoryStepMoveCharacterFromOnePointToOther::StartStep() {
    StartRoutine(Walk());
}

engine::Routine StoryStepMoveCharacterFromOnePointToOther::Walk() {
    // LineWalk takes its own copies of the marker references: giving the step other markers after
    // this point does not turn a walk already under way.
    LineWalk walk(charStartPosition, charEndPosition, FoundObject(*this, transformToMove, "transformToMove"));
    if (Unready(*this, walk)) {
        CallStepFinished();
        co_return;
    }
    const engine::Ref<engine::Animator> animator = FoundAnimator(*this, bossAnimator);
    const Direction facing = GetDirection(walk.Direction());
    walk.PlaceAtStart();
    ShowWalking(animator.get(), true, facing);
    float timeLeft = movementTimeout;
    // The time left shrinks by the same frame time that scales the move. At speed 1 with 10 s, a
    // walk of 12 units is given up about 10 units along, and the character is set idle there.
    while (walk.Away() && timeLeft > 0) {
        const float frameTime = FrameTime();
        timeLeft -= frameTime;
        walk.Move(speed * frameTime);
        co_await engine::WaitForFixedUpdate{};
    }
    ShowWalking(animator.get(), false, facing);
    LogStands(walk.Mover());
    CallStepFinished();
}

void BossRoomWalk::Configure(const engine::ConfigNode& fields) {
    ReadMarkers(fields, "startTransform", "finishTransform", startTransform, finishTransform);
    transformToMove = fields.String("transformToMove");
    bossAnimator = fields.String("bossAnimator");
    speed = fields.Float("speed", speed);
}

void BossRoomWalk::StartStep() {
    StartRoutine(Walk());
}

// Goes like the character's walk, except that the facing comes from the constructor, whichever way
// the markers lie.
engine::Routine BossRoomWalk::Walk() {
    LineWalk walk(startTransform, finishTransform, FoundObject(*this, transformToMove, "transformToMove"));
    if (Unready(*this, walk)) {
        CallStepFinished();
        co_return;
    }
    const engine::Ref<engine::Animator> animator = FoundAnimator(*this, bossAnimator);
    walk.PlaceAtStart();
    ShowWalking(animator.get(), true, facing_);
    float timeLeft = timeLimit_;
    while (walk.Away() && timeLeft > 0) {
        const float frameTime = FrameTime();
        timeLeft -= frameTime;
        walk.Move(speed * frameTime);
        co_await engine::WaitForFixedUpdate{};
    }
    // Away still holds here only when the time ran out, and the walking flags then stay on. For a
    // line of 9 units at speed 1 and a limit of 7 s, that is about 2 units before the end.
    if (!walk.Away()) ShowWalking(animator.get(), false, facing_);
    LogStands(walk.Mover());
    CallStepFinished();
}

StoryStepBossGoesOutOfRoom::StoryStepBossGoesOutOfRoom() : BossRoomWalk(Direction::Up, kBossLeavesWithin) {}

// Infinity less a frame time is still infinity, so the test of the time left never ends this walk.
StoryStepBossGoesToTheRoom::StoryStepBossGoesToTheRoom()
    : BossRoomWalk(Direction::Down, std::numeric_limits<float>::infinity()) {}

void StoryStepPelicanFliesToWindow::Configure(const engine::ConfigNode& fields) {
    ReadMarkers(fields, "startTransform", "finishTransform", startTransform, finishTransform);
    transformToMove = fields.String("transformToMove");
    pelicanAnimator = fields.String("pelicanAnimator");
    speed = fields.Float("speed", speed);
}

void StoryStepPelicanFliesToWindow::StartStep() {
    StartRoutine(Fly());
}

engine::Routine StoryStepPelicanFliesToWindow::Fly() {
    LineWalk flight(startTransform, finishTransform, FoundObject(*this, transformToMove, "transformToMove"));
    if (Unready(*this, flight)) {
        CallStepFinished();
        co_return;
    }
    const engine::Ref<engine::Animator> animator = FoundAnimator(*this, pelicanAnimator);
    flight.PlaceAtStart();
    if (animator) {
        animator->SetBool("isFast", true);
        // This is the animator's own parameter, 1 in flight and 0 afterwards; the step's speed
        // field scales the movement only.
        animator->SetFloat("speed", 1);
    }
    // There is no time limit, so the loop relies on a speed above 0 to come to its end.
    while (flight.Away()) {
        flight.Move(speed * FrameTime());
        co_await engine::WaitForFixedUpdate{};
    }
    if (animator) {
        animator->SetBool("isFast", false);
        animator->SetFloat("speed", 0);
    }
    LogStands(flight.Mover());
    CallStepFinished();
}

void StoryStepMovePlayerToThePoint::Configure(const engine::ConfigNode& fields) {
    fields.Reference("transformToMove", transformToMove);
}

void StoryStepMovePlayerToThePoint::StartStep() {
    StartRoutine(Walk());
}

engine::Routine StoryStepMovePlayerToThePoint::Walk() {
    Player* player = Player::Instance();
    InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    engine::Ref<PlayerInput> input = player ? player->GetPlayerInput() : nullptr;
    if (!categories || !input || !transformToMove) {
        engine::Log::Error("StoryStepMovePlayerToThePoint on " + gameObject().name() +
                           ": no player or no marker; the walk is skipped");
        CallStepFinished();
        co_return;
    }
    // The mode changes only after all checks have passed, so a skipped walk has nothing to give
    // back. walking_ records that there is now something to return.
    categories->ChangeGameMode(GameMode::PlayerControlledByAI);
    walking_ = true;
    while (true) {
        // Looked up again after each wait, as the player, its input or the marker may be gone by
        // then. Such a loss leaves the loop the same way as arrival, through GiveBack.
        player = Player::Instance();
        if (!player || !input || !transformToMove) break;
        // Measured anew at each step from the character's pivot, so the heading corrects itself
        // when the player is pushed aside or the marker moves.
        const engine::Vector3 towards = transformToMove->transform().position() - player->GetCharacterPivotPosition();
        if (towards.magnitude() <= kArrivalDistance) break;
        input->SetInputDirForAIControlledMovement(UnitOrZero(towards));
        co_await engine::WaitForFixedUpdate{};
    }
    // The controls go back before the finish is reported. The other way round, a step started by
    // the report could set a game mode and have it overwritten with Default.
    GiveBack();
    CallStepFinished();
}

void StoryStepMovePlayerToThePoint::GiveBack() {
    // Lets the return happen once per walk: a later call after arrival does nothing, and a step
    // that never walked does not reset a mode set by someone else.
    if (!walking_) return;
    walking_ = false;
    Player* player = Player::Instance();
    if (!player) return;
    // Without the zero direction the last heading would stay set in the input.
    if (PlayerInput* input = player->GetPlayerInput()) input->SetInputDirForAIControlledMovement({});
    if (InputCategories* categories = player->GetInputCategories()) categories->ChangeGameMode(GameMode::Default);
}

void StoryStepChangeReferencesForMayorFirstMeetOnFarm::Configure(const engine::ConfigNode& fields) {
    const std::vector<engine::ConfigNode> entries = fields.List("referencesInfo");
    // The references are written into the entries later: they must not move.
    referencesInfo.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        ReferencesInfo& spot = referencesInfo[i];
        entries[i].Reference("closestTransformCandidates", spot.closestTransformCandidates);
        entries[i].Reference("mayorStartPointTransform", spot.mayorStartPointTransform);
        entries[i].Reference("mayorEndPointTransform", spot.mayorEndPointTransform);
        entries[i].Reference("playerTargetPosition", spot.playerTargetPosition);
        const std::string direction = entries[i].String("playerDirection", "Down");
        // A missing field reads as "Down". A word that is no direction is logged, and the spot
        // keeps its default, also Down.
        if (const auto parsed = TryParseDirection(direction))
            spot.playerDirection = *parsed;
        else
            engine::Log::Error("StoryStepChangeReferencesForMayorFirstMeetOnFarm on " + gameObject().name() + ": '" +
                               direction + "' is not a direction");
    }
    fields.Reference("mayor", mayor);
    fields.Reference("mayorGoesBack", mayorGoesBack);
    fields.Reference("playerMoveToPoint", playerMoveToPoint);
    fields.Reference("setLookDirection", setLookDirection);
}

void StoryStepChangeReferencesForMayorFirstMeetOnFarm::StartStep() {
    Player* player = Player::Instance();
    const ReferencesInfo* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const ReferencesInfo& spot : referencesInfo) {
        // A spot without a candidate marker is passed over. Without a player all of them are,
        // which ends in the warning below.
        if (!player || !spot.closestTransformCandidates) continue;
        const float distance = engine::Vector3::Distance(player->GetCharacterPivotPosition(),
                                                         spot.closestTransformCandidates->transform().position());
        // The strict comparison keeps the earlier of two equal spots: distances of 4, 2.5 and 2.5
        // choose the second.
        if (!chosen || distance < best) {
            chosen = &spot;
            best = distance;
        }
    }
    if (!chosen) {
        engine::Log::Warning("StoryStepChangeReferencesForMayorFirstMeetOnFarm on " + gameObject().name() +
                             ": no meeting spot; the walks keep their markers");
        CallStepFinished();
        return;
    }
    // Each of the four steps to change is optional. An empty marker in the chosen spot is handed
    // on as well, and the walk that gets it is then skipped with an error.
    if (playerMoveToPoint) playerMoveToPoint->transformToMove = chosen->playerTargetPosition;
    if (mayor) {
        mayor->charStartPosition = chosen->mayorStartPointTransform;
        mayor->charEndPosition = chosen->mayorEndPointTransform;
    }
    if (mayorGoesBack) {
        // Start and end are exchanged, so the way back begins where the first walk ended.
        mayorGoesBack->charStartPosition = chosen->mayorEndPointTransform;
        mayorGoesBack->charEndPosition = chosen->mayorStartPointTransform;
    }
    // Replaces the direction that step read from its own content fields.
    if (setLookDirection) setLookDirection->direction = chosen->playerDirection;
    CallStepFinished();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepMoveCharacterFromOnePointToOther)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepBossGoesOutOfRoom)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepBossGoesToTheRoom)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepPelicanFliesToWindow)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepMovePlayerToThePoint)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepChangeReferencesForMayorFirstMeetOnFarm)

}  // namespace BrindleMark::Story
