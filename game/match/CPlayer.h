// The match engine's actor, player and team objects: their fields in the match engine's layout
// (with the few the framework names and the engine does not), their constructors, animation, the
// team's views of the pitch and its model of formation slots, zone grid and command queues. The
// framework reaches the rest of the engine through MatchServices.
#pragma once

#include <cstdint>

#include "game/core/GameStatics.h"
#include "game/match/Geometry.h"
#include "game/match/ZoneGridClaims.h"
#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/Object.h"

namespace game::sprites {
struct ASprite;
}
namespace profile {
struct Graphics;
}

namespace game::match {

using runtime::jboolean;
using runtime::jbyte;
using runtime::jint;
using runtime::jlong;

class CTeam;

// Anything that moves or animates in the match view: the ball, the players, the pitch-side figures
// and the scenery.
class Actor : public runtime::Object {
public:
    static constexpr jint kClassId = runtime::kActor;
    // Number of box fields (the actor's extent around its screen position).
    static constexpr jint kBoxFields = 4;
    // placement: hidden, neither painted nor animated.
    static constexpr jint kPlacementHidden = 3;
    // kind: the ball.
    static constexpr jint kKindBall = 2;

    Actor() : Actor(kClassId) {}

    // Actors made in the process so far: what was worked out for a table of actors holds only for
    // the actors there were then. A plain integer, never going back.
    static inline std::uint32_t made = 0;

    // The actors whose screen place may have changed since the view's last pass for a record
    // nobody reads, a bit each by actorIndex (modulo 64; the view places every actor of a larger
    // table): every write of the position, the box or the placement marks it, and that pass takes
    // and clears the mask. A plain integer.
    static inline std::uint64_t movedActors = 0;
    void noteMoved() { movedActors |= std::uint64_t{1} << (static_cast<std::uint32_t>(actorIndex) & 63u); }
    void setX(const jint v) {
        x.value_ = v;
        noteMoved();
    }
    void setY(const jint v) {
        y.value_ = v;
        noteMoved();
    }
    void setZ(const jint v) {
        z.value_ = v;
        noteMoved();
        noteMoving(v < 0);
    }
    void setPlace(const jint nx, const jint ny, const jint nz) {
        x.value_ = nx;
        y.value_ = ny;
        z.value_ = nz;
        noteMoved();
        noteMoving(nz < 0);
    }
    // The actors the motion pass has to visit, a bit each by actorIndex (modulo 64, as
    // movedActors): a motion component written non-zero or a height written below the ground sets
    // the actor's bit, and the pass clears it when it finds the actor standing on or above the
    // ground. A plain integer.
    static inline std::uint64_t movingActors = 0;
    void noteMoving(const bool moving) {
        movingActors |= std::uint64_t{moving} << (static_cast<std::uint32_t>(actorIndex) & 63u);
    }
    void setVx(const jint v) {
        vx.value_ = v;
        noteMoving(v != 0);
    }
    void setVy(const jint v) {
        vy.value_ = v;
        noteMoving(v != 0);
    }
    void setVz(const jint v) {
        vz.value_ = v;
        noteMoving(v != 0);
    }
    // The ground motion of a run, which is nearly never zero: the actor is marked whatever it is
    // (a run brought to a halt costs the pass one visit), which spares the tests.
    void setRunMotion(const jint nvx, const jint nvy) {
        vx.value_ = nvx;
        vy.value_ = nvy;
        noteMoving(true);
    }
    void setPlacement(const jint v) {
        placement = v;
        noteMoved();
    }

    // Starts animation anim unless force is false and anim already runs: frame, frame timer and
    // animFinished cleared, frameCode taken from the animation's first frame record (frame id
    // plus the record's flip bits, its last byte's bits 6-7, as bits 8-9). Without a sprite or
    // with an animation the sprite lacks, frameCode is 0.
    void setAnimation(jint anim, jboolean force);
    // Advances the animation by one tick (nothing while the top-level state is the menus): a
    // frame whose duration has run out gives way to the next; past the last frame animFinished
    // is set and a looping animation starts over, another stays on its last frame.
    void updateAnimation();
    // Sets the four box fields from box[0..3] (all 0 for null).
    void setBox(const jint* box);
    // The view's window, in pixels of the pitch image.
    static constexpr jint kWindowWidth = 480;
    static constexpr jint kWindowHeight = 800;
    // Whether the box at screen point (sx, sy) meets the window at (camX, camY), edges included.
    bool boxMeetsWindow(const jint sx, const jint sy, const jint camX, const jint camY) const {
        return sx + boxRight >= camX && sx + boxLeft <= camX + kWindowWidth && sy + boxBottom >= camY &&
               sy + boxTop <= camY + kWindowHeight;
    }
    // The camera of the view's last pass for a record nobody reads, against which an owed
    // visibility (visibleOwed) is tested. Plain ints.
    static inline jint owedCameraX = 0;
    static inline jint owedCameraY = 0;
    // visible as a reader gets it (an owed visibility paid as that pass would have left it), the
    // actor left as it is.
    jboolean visibleAsRead() const {
        if (visibleOwed == 0) {
            return visible;
        }
        return boxMeetsWindow(screenX, screenY, owedCameraX, owedCameraY) ? 1 : 0;
    }
    // Pays an owed visibility.
    void settleVisible() {
        visible = visibleAsRead();
        visibleOwed = 0;
    }
    // True when (px, py) lies strictly on the side of direction (d + 2) & 7 of the actor; false
    // for any d outside 0..7.
    bool isOnSideOf(jint px, jint py, jint d) const;
    // With placement 0, screenX, screenY := the projection of (x, y, z), and for the ball its
    // ground point (height 0) into ballGroundX, ballGroundY; then visible := the box at the screen
    // position overlaps the 480 x 800 window at (camX, camY), touching edges included.
    void updateScreenPosition(jint camX, jint camY);

    jint actorIndex = 0; // slot in matchActors
    jint boxLeft = 0;    // bounding box in screen pixels, relative to screenX/screenY
    jint boxTop = 0;
    jint boxRight = 0;
    jint boxBottom = 0;
    jint placement = 0; // 0 projected and depth-sorted, 2 painted at once, 3 hidden
    jint kind = 0;      // 0 outfield or sideline, 1 goalkeeper, 2 ball, 3 goal net, 4-5, 9-10 scenery
    sprites::ASprite* sprite = nullptr; // the only reference field of Actor
    jint anim = 0;                      // current animation of sprite
    jboolean animLoops = 0;             // start again at frame 0 after the last frame
    jboolean animFinished = 0;          // the last frame has run out
    jint frame = 0;                     // current frame within the animation
    jint frameCode = 0;                 // frame id in bits 0-7, the frame's flip bits in bits 8-9
    jint frameTimer = 0;                // ticks spent on the current frame
    // The animation step's note of the animation it last found whole in its sprite's records:
    // the sprite (its address, only ever compared), the sprite tables' epoch and the animation,
    // with the index of its first record and its frame count. Nothing else reads them.
    std::uintptr_t checkedSprite = 0;
    std::uint32_t checkedEpoch = 0;
    jint checkedAnim = 0;
    jint checkedBase = 0;
    jint checkedCount = 0;
    // The animation pass's note of the current frame's duration: while the note above still holds
    // and the frame is dueFrame, a pass that leaves the frame timer below frameDue only moves the
    // timer. Noted only for an actor the pass advances each pass, by the pass and as an animation
    // starts; kNoFrameDue when nothing is noted.
    static constexpr jint kNoFrameDue = INT32_MIN;
    jint frameDue = kNoFrameDue;
    jint dueFrame = 0;
    // The animation passes count when the view stopped advancing this actor (set aside while
    // nothing reads its animation), -1 while it is advanced each pass.
    std::int64_t animSetAsideAt = -1;
    jboolean flipX = 0;
    jboolean flipY = 0;
    jint screenX = 0; // position on the view's pitch image, pixels
    jint screenY = 0;
    // The view's note of the last pitch point it projected for this actor and the screen point it
    // gave (always a true pair): most actors stand still on a tick, and the note spares them the
    // projection. Only the view reads them.
    jint projectedFromX = 0;
    jint projectedFromY = 0;
    jint projectedFromZ = 0;
    jint projectedToX = screenXOfPoint(0, 0);
    jint projectedToY = screenYOfPoint(0, 0, 0);
    jboolean visible = 0; // the box overlaps the window at the camera position
    // Set while visible is owed: the view's pass for a record nobody reads places a player set
    // aside (a substitute, off the pitch) who has not moved without testing his box against the
    // window, as nothing reads his visibility before he comes back. settleVisible then makes the
    // test against the camera of that pass (owedCameraX, owedCameraY).
    jboolean visibleOwed = 0;
    // The pitch position and height, pitch units: read as jints anywhere, written only through
    // setX, setY, setZ and setPlace, which note the move for the view. The motion's components
    // (vx, vy, vz below) are kept the same way, written only through setVx, setVy and setVz.
    class Coordinate {
    public:
        constexpr operator jint() const { return value_; }

    private:
        friend class Actor;
        constexpr Coordinate() = default;
        Coordinate(const Coordinate&) = delete;
        Coordinate& operator=(const Coordinate&) = delete;
        jint value_ = 0;
    };
    Coordinate x;
    Coordinate y;
    Coordinate z;
    jint prevX = 0; // position at the start of a tick it moves on (the ball: of every tick)
    jint prevY = 0;
    jint prevZ = 0;
    Coordinate vx; // motion per frame
    Coordinate vy;
    Coordinate vz;
    jint ax = 0; // braking of a player, friction of the ball
    jint ay = 0;
    jint gravity = 0; // the ball's gravity per airborne step
    jint aimX = 0;    // target point: the ball's landing point, a player's movement target
    jint aimY = 0;
    jint aimZ = 0; // the ball's target height
    // The framework's name: the camera's sideways lead for a ball in flight goes to -x when it is
    // below 1, else to +x.
    jint flightSide = 0;

protected:
    explicit Actor(jint id);
};

// A footballer of a match team (also the two pitch-side figures).
class CPlayer : public Actor {
public:
    static constexpr jint kClassId = runtime::kCPlayer;
    // Lengths of the player's own arrays.
    static constexpr jint kSkillLevels = 8;
    static constexpr jint kStepTableLength = 6;
    static constexpr jint kPairLength = 2;
    static constexpr jint kTrailLength = 32;
    // The trail's marks: four of eight bytes, each led by its sprite number, 255 while it is off
    // (the match model's PitchMarks.h reads the rest of a mark).
    static constexpr jint kTrailMarks = 4;
    static constexpr jint kTrailMarkBytes = 8;
    static constexpr jint kTrailMarkOff = 255;
    // The number of key-player fields the line-up exchange moves.
    static constexpr jint kKeyFields = 5;
    // The goalkeeper's slot in the team.
    static constexpr jint kKeeperSlot = 0;

    // Clears the fields, sets the defaults (hidden, looping, instructions 1, the -1 fields),
    // creates the step table, the two pairs and the trail, and registers the seven reference
    // fields with the collector.
    CPlayer();

    // True when (px, py) lies strictly behind the player as he faces (direction).
    bool isBehind(jint px, jint py) const;
    // True when the player's cell (cellX, cellY) is at x 8 or beyond and 5 or more off the centre
    // line.
    bool isWideAttackingCell() const;
    // Tests the ball's next step against the player's body rectangle (its size by the player's
    // state, widened by his reach), which it stores in lastBodyBox first; ballHitsRect's result.
    bool ballHitsBody();
    // Whether the player stands offside for the ball his team-mate played last.
    bool isOffside() const;
    // Whether the offside the player was judged in when the ball was played to him still stands
    // as he reaches it: where he and the defenders stood when it was played counts, however they
    // have run since; only a restart, a shot, a rebound or an opponent's touch since lifts it.
    bool offsideStands() const;

    // Lets the ball go: the possession statics lose him and he becomes lastTouchPlayer's source.
    void dropPossession();
    // He takes the ball forward for his team: firstAttacker, a run towards the opponent goal.
    void startAttack();
    // Follow-up cleared with turn direction v; his team's firstAttacker cleared.
    void clearAttack(jint v);
    // supportSign := 1 while the ball is loose and unclaimed and he stands free, else -1.
    void updateSupportSign();
    // Instruction 3, or the team's instruction when it is 4 (as the team).
    jint effectiveInstruction3() const;
    // True when he has finished his current order and may be given the next command.
    bool isReadyForOrder() const;
    // The x (pitch units) at which the player lines up for a kick-off: a column from his home
    // cell, pulled back behind the centre line.
    jint kickOffCellX() const;
    // False unless he stands in a shooting cell; else sets the shot window shotLowY..shotHighY
    // across the goal (see PlanWeights.cpp) and returns true.
    bool chooseShotWindow() const;
    // Recomputes the twelve ratings derived from his squad entry (shotPower .. extraRating13,
    // saveSkill, handlingLevel), shifted by formLevel and the event levels, kept within 0..7.
    // Without an entry the ratings stay as they are (logged).
    void updateRatings();
    // Applies match event code to the skill levels (1 and -1 move form and every level by -code,
    // -2 by +2, -3 sets them all to 7, -4 only the event state, -5 and -6 the boost's four levels,
    // -7 and -8 eventLevelB; any other code moves nothing), keeps them in 0..7 and recomputes the
    // derived ratings, the speeds and the reach values. A player whose squad entry makes him
    // unavailable cannot sprint.
    virtual void applyEvent(jint code);
    // Fills the skill levels, the two clamped entry values and the flag word from the squad entry
    // of the player now in his slot, clears his form, event levels and condition inputs, and sends
    // the events his condition, the team-order boost and his position fit call for. Without an
    // entry the player keeps his fields (logged).
    void loadMatchRatings();

    // The state picks the pose: it stores s, sets the loop flag, switches a goalkeeper between his
    // two sheets and starts the animation of s for his facing and mirror. A state outside 0..150,
    // or one without a pose for the facing, keeps the running animation; so does a pose the
    // sprite lacks (logged once per sprite and animation).
    void setState(jint s);
    // One frame of the trail: a mark on the pitch by pitchCondition, the slide mark a slide starts
    // and follows; all marks off while the player is not visible.
    void updateTrail();
    // Paints the trail marks still running, at their screen points less (camX, camY), each one
    // frame on.
    void paintPlayerEffects(profile::Graphics* g, jint camX, jint camY);

    // Orders and motion. stop(true) stands the player in state 0 facing where he faces; stop(false)
    // ends the order only (a ball carrier's first stand-still after a move then turns on the spot).
    void stop(jboolean reset);
    // Ends a running action and holds the player until matchTicks + ticks.
    void waitFor(jint ticks);
    // Turns to dir (-1: defaultDirection) and stops.
    void face(jint dir);
    // Walks to (x, y): near targets off the facing by side-step or back-pedal; far ones without the
    // ball at a sprint.
    void walkTo(jint x, jint y);
    // Runs to (x, y), sprinting when hurried or on a long run in open play; near targets behind or
    // beside him by side-step or back-pedal; the target held inside the pitch in most phases.
    void runTo(jint x, jint y, jboolean hurry);
    // The scripted order `mode` towards (x, y) (for some modes x is a direction, y a tick count).
    void giveScript(jint x, jint y, jint mode);
    // Adds the braking (ax, ay) to the motion, an axis stopping at 0 rather than turning back.
    void applyBraking();
    // Stands: motion 0, no order, and the standing pose the situation asks for (inline, below).
    void idle();
    // idle for a player with a turn to finish, a hold or the ball, whose pose or team logic the
    // situation picks.
    void idleInSituation();
    // Starts a recovery of `ticks` after a fall: a faller slides on, braked to a halt.
    void recover(jint ticks);
    // Action 12; a fallen or sitting player takes state 31.
    void getUp();
    // One frame of order 1: arrival, speed and pose by orderMode, the screen-proportioned velocity
    // with its acceleration ramp, the facing of the motion.
    void stepTowardsTarget();
    // effort += n, unless flags bit 64 holds it.
    void addEffort(jint n);
    // One step of a pending turn towards wantedDirection, in a turn pose (4/5, with the ball 9/8).
    void turnStep();

    // Possession. He becomes the ball carrier: the previous one, the receiver and the team
    // logic's assignments let go, and a recorded offside candidate is called offside.
    void takePossession();
    // He stops being the carrier and knocks the ball on (a runner without the ball is handed
    // back to the team logic instead).
    void loseBall();
    // The carrier pushes the ball ahead along his motion, further on a forced run.
    void knockBallOn();
    // One step of a run along his facing, with or without the ball; then the team logic.
    void dribbleStep();
    // Whether he may challenge the carrier (or the receiver): an opponent within reach in play.
    // The player tick passes the statics it holds.
    bool canChallengeCarrier(const GameStatics* s = statics()) const;
    // Whether an outfield player may strike the loose ball first time in the penalty area.
    bool canStrikeLooseBall() const;
    // Whether he may collect the ball now; may start his pending reaction (and answer false).
    bool canCollectBall();
    // The two tests above once the ball is known to be loose (and, for the collection, the ball
    // and his team present): out of line, while the inline tests answer the held ball.
    bool canStrikeUnheldBall() const;
    bool canCollectUnheldBall();
    // Runs: he becomes his team's ball player (and for a planned run picks its kind); he passes
    // to (x, y), leading the first attacker; he keeps the carried ball at his feet.
    void takeBall();
    void setPassTarget(jint px, jint py, jint flag);
    jint carryBall();
    // Whether a team-mate can be reached by a ball of `kind` (0 short pass, 1 long ball, 2 and 5
    // reach by carrierStage, 3 far ahead, 6 keeper's throw, 9 to an unmarked man, 10 medium pass)
    // played in direction d; candidateX/Y/Slot hold the point (the default point, slot -1,
    // when none).
    bool passLaneOpen(jint d, jint kind);

    // Kicks and headers. The set-up of a ground pass (kind 2), a lofted pass (3) or a shot (4) at
    // (targetX, targetY) with orderMode: the approach during restarts, the throw-in, the run-up of
    // a set piece, the header and the diving header, or the kick pose by the turn to the target.
    void kick(jint kind, jboolean fromSetPiece);
    // Every frame of a kick pose: on its contact tick the ball is launched at the kick target.
    void kickContact();
    // The contact of a first-time strike of the loose ball.
    void strikeContact();

    // Player actions. The goalkeeper's save (a dive or a catch by the ball's height and line).
    void save(jboolean fromTackle);
    // The goalkeeper holds the ball; he throws it out towards the opponents' half.
    void keeperCatch();
    void keeperThrow();
    // The tackle on the holder (or receiver): a block or a slide, and the match's tackle flag.
    void tackle();
    // The arrival of a pass: control, possession and a push on.
    void receivePass();
    // The first-time strike of a loose ball, a strike pose by the turn: from his own half a
    // clearance to a touch line (strikeClears), from the opponents' half a shot aimed as
    // requestShot's driven shot.
    void strikeLooseBall();
    // The standing and the sliding challenge on the holder (or receiver), decided once.
    void challenge();
    // Whether he goes in with a standing challenge this tick: an outfield player within the
    // challenge's reach of the ball and of its holder (or receiver) of the other team, on the
    // tick's draw of kStandChallengeDraw. Draws only when he is within reach.
    bool goesInToChallenge() const;
    // Whether the keeper meets a tackle chance in his own penalty area this tick: the holder (or
    // receiver) of the other team, on his feet, and the low ball both within the tackle's reach.
    // He goes down at the holder's feet (tackle: a save from a tackle). Never draws.
    bool meetsTackleChanceInArea() const;
    // The standing challenge begun: he stops, faces the ball and takes the challenge pose
    // (action 5), and its first step runs.
    void startChallenge();
    void slideChallenge();
    // The foul: a card for a player of the line-up, the restart for the other team, the counts,
    // the bookings (held to 2; at 2 he is sent off).
    void commitFoul(jint card, jboolean inArea);
    // A shot at the opponents' goal with height power (a chip over a keeper who comes out), or
    // without a shot window a lofted ball to the wing.
    void requestShot(jint power);
    // The driven shot at the aim point (aimX, aimY) on the opponents' goal: carrierStage drawn by
    // the distance, the height (orderMode) from power and the target (targetX, targetY) along
    // the aim.
    void aimShot(jint aimX, jint aimY, jint power);
    // The receiver of a set piece's ball or a wing ball: among the team-mates in the opponents'
    // half beyond kPassReceiverBoxX, the one furthest up the pitch on the far side of the pitch
    // from this player, else on his own side. passTargetX, passTargetY (and candidateX,
    // candidateY, candidateSlot) := the point in front of the opponents' goal the ball is played
    // to: the receiver's x held to 91,648..135,168 in the team's view and his y to +-25,600; without
    // a receiver the centre of the penalty area's edge (slot -1), and false.
    bool choosePassTarget();
    // The scripted order (11): plays the step orderMode 1..22 that giveScript set. Called while no
    // turn is pending.
    void runScript();
    // The follow of play (order 13) in orderMode 0..3: a step to the side or on with its pose, then
    // order 1 goes on in the same mode.
    void follow();

    // Reactions to the ball. A dropping ball met with the head (contested near an opponent: a
    // shot or a header on; else a header pose), then the ball knocked on along the facing.
    void playHeader();
    // The reaction prepared for an arriving ball (kind 2 a pass to the reaction point, 3 a lofted
    // ball to it, 4 a shot); true when one started. Otherwise the ball's height is remembered
    // while it is lofted.
    bool performPendingReaction();
    // The team logic prepares a reaction (followUp kind at x, y): a player with one may go for a
    // ball in the air from further off (the lunge flag) and is ready to start it as the ball
    // comes to him, once; dropReaction takes both back with the reaction.
    void prepareReaction(jint kind, jint x, jint y);
    void dropReaction();
    // The sliding challenge on the holder (or receiver) of the other team: the slide along the
    // default facing, the match's tackle flag drawn, then the first step of the slide.
    void startSlideChallenge();
    // The frame he reaches a loose or passed ball: the knocked-over receiver, the tackle and pass
    // credits, then his reaction, a turn with the ball, a header or the reception.
    void collectBall();
    // The goalkeeper's save, once a tick while it lasts: hold or parry on contact, the ball kept in
    // his hands, the dive's slide stopped, and the save's end.
    void updateSave();
    // The ball rebounds off this player with a random spread; its flight is planned again.
    void deflectBall();

    CTeam* team = nullptr;      // the player's own team
    CTeam* opponents = nullptr; // the opposing team
    jint slot = 0;              // index in the team's player array, 0 the goalkeeper
    // What the player tick reads of every player every tick, side by side beside his team and slot
    // (a cache line or two rather than ten): whether he is on the pitch, his distance to the
    // ball, his state and the flags that send his tick off its common path.
    jint outOfPlay = 0; // non-zero: not on the pitch (1 after leaving it); set through setOutOfPlay
    // Sets outOfPlay. Nothing reads the animation of a player off the pitch, so the view sets it
    // aside until he comes on, when it is brought up to date.
    void setOutOfPlay(jint value);
    jint distanceToBall = 0;
    jint state = 0; // 0..150, picks the animation
    jboolean touchedBall = 0;
    jboolean turnPending = 0;
    jboolean holding = 0;
    jboolean hasBall = 0;
    jboolean animForced = 0;
    // Set while all four marks are off, as a new player's are and as clearMarksUnseen leaves them: a
    // mark made clears it, so an unseen player's tick need not put them off again.
    jboolean marksOff = 0;
    jboolean startSlide = 0;
    // The lunge flag (see the possession fields below), the ball-watch flag (he only watches the
    // ball) and the pass-receive flag (his entry of the team's pass table is checked in states
    // 158..161).
    jbyte lungeFlag = 0;
    jbyte watchBall = 0;
    jbyte passReceive = 0;
    // The rare steps of his tick that may act: his trail (a slide starting or running, a dive, a
    // mark still on), the ball-watch, the marking run and the pass-table check. Every writer of
    // what those steps test notes it again, so that the pass over the players asks one byte for
    // them, not a dozen fields. It may name a step that then does nothing, never leave one out.
    static constexpr jbyte kNeedsTrail = 1;
    static constexpr jbyte kNeedsWatch = 2;
    static constexpr jbyte kNeedsMarking = 4;
    static constexpr jbyte kNeedsPassTable = 8;
    jbyte tickNeeds = kNeedsTrail;
    jbyte currentTickNeeds() const;
    void noteTickNeeds() { tickNeeds = currentTickNeeds(); }
    // Puts every trail mark off; a whole trail is then known to be off (marksOff), which his
    // tick's needs follow.
    void putMarksOff();
    // The states whose slide mark follows him: a slide and a dive.
    static constexpr jint kSlidingState = 15;
    static constexpr jint kDivingState = 90;
    jint homeIndex = 0;         // his kick-off place, kept through changes (index into savedTeamSlotMap)
    jint role = 0;              // 0 goalkeeper, 1 defender, 2 midfielder, 3 attacker
    jint formationSlot = 0;     // formation grid slot (row s / 5, column s % 5), -1 the goalkeeper
    jint matchRating = 0;       // 4..10
    jint matchStatA = 0;
    jint matchStatB = 0;
    jint matchStatC = 0;
    jint matchStatD = 0;
    jint matchGoals = 0;
    jint matchAssists = 0;
    jint runSpeed = 0;
    jint ballRunSpeed = 0;
    jint sideSpeed = 0;
    jint sprintSpeed = 0;
    jint ballSprintSpeed = 0;
    jint reactionTime = 0;
    jint reachValue = 0;
    jint tackleReach = 0;
    jint bookings = 0;    // cards this match: a yellow 1, a red 2; 2 is sent off (blocks line-up changes)
    jint lastCard = 0;    // 0 none, 1 yellow, 2 red
    jbyte attackMark = 0; // set when the player takes the ball forward
    jbyte isFree = 0;     // team logic: the player stands free to support
    jbyte nearPostFlag = 0;
    jbyte logicByte4 = 0;
    jbyte logicByte5 = 0;
    jint flags = 0;         // 64 stops addEffort (and fixes the condition rate); 2, 4, 16 trails
    jboolean hasPlayed = 0; // took part in the match
    jint defaultDirection = 0;
    jint savedSkillLevels[kSkillLevels] = {};
    jint skillLevels[kSkillLevels] = {}; // 0 best .. 7 worst; the fourth is kickRating
    // Bytes 21 and 20 of the squad entry, kept within 60..100 and 160..200.
    jint extraRating1 = 0;
    jint extraRating2 = 0;
    jint extraRating3 = 0;
    jint shotPower = 0;
    jint penaltyAimLevel = 0;
    jint handicapLevel = 0;
    jint extraRating7 = 0;
    jint accelRating = 0;
    jint aimLevel = 0;
    jint duelRating = 0;
    jint extraRating11 = 0;
    jint extraRating12 = 0;
    jint extraRating13 = 0;
    jint formLevel = 0; // -7..7
    jint eventLevelA = 0;
    jint eventLevelB = 0;
    jint saveSkill = 0;
    jint handlingLevel = 0;
    jint eventState = 0;
    jint runStyle = 1;         // instruction 0; 5 takes the team's mentalityInUse
    jint styleSetting = 1;     // instruction 1; 3 means as the team
    jint shiftInstruction = 1; // instruction 2
    jint instruction3 = 0;
    jint advanceSetting = 1; // 0 never, 1 sometimes, 2 always push forward
    jboolean advanceNow = 0;
    jint shootInstruction = 1;
    jint throughBallInstruction = 1;
    jint dribbleInstruction = 1;
    jint spareInstruction = 0;
    // The condition record: fatigue is the condition 0..99, effort and workCounter its two
    // inputs from play, the six after effort the record of initPlayerCondition.
    jint fatigue = 0;
    jint effort = 0;
    jint conditionElapsed = 0;
    jint conditionDecay = 0;
    jint conditionCount = 0;
    jint conditionLastTime = 0;
    jint conditionStart = 0;
    jint conditionBase = 0;
    jint workCounter = 0; // +1 a frame while moving, +3 while holding the ball
    jint linePosition = 0;
    // The framework's part of the condition record: the decay rate, the last announced value
    // and the level value the rate is computed from.
    jint conditionRate = 0;
    jint conditionAnnounced = 0;
    jint levelValue = 0;
    jboolean arrived = 0;
    jboolean moving = 0;
    jint arrivalRadius = 0;
    jlong orderEndTime = 0; // matchTicks at which a timed order ends
    jlong logicTime = 0;
    jint action = 0; // 0 free .. 14
    jint order = 0;  // the order being carried out
    jint direction = 0;
    jint wantedDirection = 0;
    jint targetX = 0;
    jint targetY = 0;
    jint orderMode = 0;
    jint assignment = -1;
    jint markSlot = 0;
    // The follow-up the team logic prepares for the ball's arrival (2 a first-time pass to
    // followUpX, followUpY; 3 a lofted ball there; 4 a first-time shot; -1 none): the pending
    // reaction the ball collection carries out.
    jint followUp = 0;
    jint followUpDirection = -1;
    jint followUpX = 0;
    jint followUpY = 0;
    jbyte followByte1 = 0;
    jbyte volleyFlag = 0;
    jbyte followByte3 = 0;
    jbyte followByte4 = 0;
    jbyte pendingStatistic = 0;
    jlong logicTicks = 0;
    jboolean rampOn = 0;
    jint rampFrame = 0;
    jint rampStep = 0;
    jint rampFramesPerStep = 0;
    jint cruiseVx = 0;
    jint cruiseVy = 0;
    jint forcedRunFrames = 0;
    // The move step's last rescaling of his run to the screen: the scaled vector, speed and
    // radius it was given and what it answered. A run gives the same ones tick after tick; only
    // the move step reads or writes them, and all zero is the zero vector's own answer.
    struct RunScaling {
        jint mx, my, speed, radius;
        jint vx, vy, scaledRadius;
    };
    RunScaling runScaling{};
    runtime::IntArray* stepTable = nullptr; // int[6]: a row of the turn table
    jlong recoverEndTime = 0;
    jint lastFollowMode = -1;
    jlong followEndTime = 0;
    jint kickTargetX = 0;
    jint kickTargetY = 0;
    jint kickMode = 0;
    jint kickBallHeight = 0;
    // The first-time strike under way is a clearance (a lofted ball), not a shot.
    jboolean strikeClears = 0;
    // The slot of the team-mate whose point the pass target was taken from (-1 none): the
    // receiver of the pass this player is about to kick; kNoReceiver for a clearance, a ball
    // meant for no one.
    static constexpr jint kNoReceiver = -2;
    jint passReceiverSlot = -1;
    jboolean unfit = 0; // unavailability above 4: no sprints, never a substitute
    jint settingA = 0;
    jint settingB = 0;
    jboolean rushFlag = 0;
    jint paceKind = 0; // 0 walk, 1 sprint, 2 run without the ball
    jboolean forcedRun = 0;
    jboolean controlled = 0;
    jint supportSign = 0; // 1: support the ball's next player, -1: not
    jint logicIntB = 0;
    jbyte takeCount = 0;
    jint cellX = 0;
    jint cellY = 0;
    jint shapeCellX = 0;
    jint shapeCellY = 0;
    jint homeCellX = 0;
    jint homeCellY = 0;
    jint currentCellX = 0;
    jint currentCellY = 0;
    jint cellLogicInt = -1;
    jint task = 0;
    jint plannedTask = 0;
    jint taskCellX = 0;
    jint taskCellY = 0;
    jint taskPlayer = 0;
    jint currentTaskPlayer = 0;
    runtime::IntArray* pairA = nullptr; // int[2]
    runtime::IntArray* pairB = nullptr; // int[2]
    jint markedSlot = 0;
    jint markIntB = 0;
    jint markIntC = 0;
    jint markIntD = 0;
    jint forwardCellX = 0;
    jint deepCellX = 0;
    jboolean runForward = 0;
    runtime::ByteArray* trail = nullptr; // four trail marks of eight bytes
    jint trailNext = 0;
    jint trailTick = 0;
    jint slideMark = 0;
    // Marking (CTeam::assignMarking): on an opponent, closed down and marked this round, the
    // team logic's dangerous byte and the slot of the player closing him down; on an own player,
    // whether he may mark and whether he marks the ball's target.
    jbyte closedDown = 0;
    jbyte markedFlag = 0;
    jbyte dangerous = 0;
    jint closingPlayer = 0;
    jbyte canMark = 0;
    jbyte marksTarget = 0;

    // Fields the framework's line-up routines name and the match engine does not.
    jint matchSlot = 0;              // the player's record in listRowRecords
    jint keyFields[kKeyFields] = {}; // keyField1 .. keyField5: move with the key player
    jint playerRating = 0;
    jbyte takenOff = 0; // substituted off
    jint lockFlag = 0;  // non-zero keeps the player from being picked up on the formation board

    // Possession and runs: the ball-player flag and the five flags taking the ball clears; the
    // reaction ready flag, set with a prepared reaction (prepareReaction) as the lunge flag is
    // (above: he may go for the ball from further off); the ready flag is cleared as a reaction
    // starts or the ball passes him. The pending reaction is the team logic's follow-up (followUp
    // and its point).
    jbyte ballFlagB = 0;
    jbyte takeFlags[5] = {};
    jbyte reactionReady = 0;

    // Cleared each tick by updatePossession: the team logic's move word.
    jint moveWord = 0;

    // Player commands: the role code a ready flag is set for in open play, the flag itself, and
    // the two action flags a restart kick sets (the second) and clears (the first).
    jint roleCode = 0;
    jbyte readyFlag = 0;
    jbyte firstActionFlag = 0;
    jbyte secondActionFlag = 0;

    // Marking and challenges: the role that respects the team's attackingLine (3), and a ball
    // holder's shielding: the clock values before which he turns no further and is not turned
    // again, and whether he has been turned in this possession.
    jint defenceRole = 0;
    jlong turnTimer = 0;
    jlong shieldTimer = 0;
    jbyte shieldDone = 0;

    // Reactions: the ball's height remembered when no reaction starts.
    jint rememberedBallZ = 0;
};

// One side of a live match.
class CTeam : public runtime::Object {
public:
    static constexpr jint kClassId = runtime::kCTeam;
    // Lengths of the team's arrays.
    static constexpr jint kPlayers = 18;
    static constexpr jint kOnPitch = 11;
    static constexpr jint kTable19Length = 19;
    static constexpr jint kZoneGridLength = 693;
    static constexpr jint kZoneBoxesLength = 44;
    static constexpr jint kTable20Length = 20;
    static constexpr jint kDirections = 8;
    static constexpr jint kWeightRows = 7;
    static constexpr jint kCommandQueuesLength = 176;
    static constexpr jint kQueueEntries = 4;
    static constexpr jint kCommandInts = 4;
    static constexpr jint kFormationRows = 5;
    // Pitch cells: 8192 units (c << 13), x -16..16 and y -10..10.
    static constexpr jint kCellShift = 13;
    // Cell rounding works in fine steps of 2^8 units: half a cell is 16 of them, a cell 2^5.
    static constexpr jint kFineShift = 8;
    static constexpr jint kHalfCellFine = 16;
    static constexpr jint kCellFineShift = 5;
    static constexpr jint kCellMaxX = 16;
    static constexpr jint kCellMaxY = 10;

    // Clears the fields, registers the reference fields, allocates the arrays (the empty player
    // array among them) and sets the defaults and the decision weights.
    CTeam();
    // Hands code to every player of the array in index order (CPlayer::applyEvent); empty
    // elements are passed over.
    void forwardToPlayers(jint code);

    // The team's view of the pitch: it attacks towards +x; a clear sideFlag turns both axes and
    // every direction half round.
    // v, or -v when the team attacks towards -x. Inline, as toCell: the planners ask for
    // hundreds of thousands a match.
    jint orientX(const jint v) const { return sideFlag != 0 ? v : -v; }
    // d, or (d + 4) & 7 when the team attacks towards -x.
    jint orientDirection(jint d) const;
    // The cell of coordinate v in the team's view: v / 8192 rounded to the nearest, halves up.
    jint toCell(const jint v) const { return cellOf(v, sideFlag != 0); }
    // toCell for a team attacking towards +x (ahead) or -x, for a pass that holds the side.
    static jint cellOf(const jint v, const bool ahead) {
        return (((ahead ? v : -v) >> kFineShift) + kHalfCellFine) >> kCellFineShift;
    }
    // The centre of cell c in pitch units (c << 13, negated when the team attacks towards -x).
    jint fromCell(jint c) const;
    // True for -16 <= cx <= 16 and -10 <= cy <= 10.
    bool isCellOnPitch(const jint cx, const jint cy) const {
        return cx >= -kCellMaxX && cx <= kCellMaxX && cy >= -kCellMaxY && cy <= kCellMaxY;
    }
    // True for 0 <= x <= w and 0 <= y <= h.
    bool isInRect(jint x, jint y, jint w, jint h) const;
    // The zone 0..6 of a cell in the team's view (wide 0 / central 2 at x 11 and beyond, 1 / 3 at
    // 8..10, then 4, 5 and 6 towards the own goal).
    jint zoneOfCell(jint cx, jint cy) const;

    // Binds the 18 players to this team as side teamIndex: index, opponent, goalkeeper (task 14),
    // and each player's team, opponents and slot.
    void assignPlayers(jint index);
    // Copies row formationIndex of the tactic table into the tactic fields; nothing changes when
    // there is no such row.
    void applyTactic();
    // Gives players 0..10 the instruction defaults of their position group; a player whose
    // group lies outside the table keeps his. groupSetting ends with the last group applied.
    void applyPositionDefaults();
    // out[0], out[1] := the cell point of formation slot `slot` (rows spread out unless
    // rowsWithCentre marks them or the column is the centre).
    void slotToFormationPoint(runtime::IntArray* out, jint slot,
                              const runtime::BoolArray* rowsWithCentre) const;
    // A new boolean[5]: the rows in which some player 1..10 holds the centre column.
    runtime::BoolArray* getRowsWithCentre() const;
    // cellX, cellY := the team's view of the position of every player 0..10 on the pitch.
    void updatePlayerCells();
    // Writes v into the zone-grid square of radius r around (cx, cy), clipped to the pitch.
    void markZoneGrid(jint cx, jint cy, jint r, jint v);
    // True when cell (cx, cy) lies in player i's zone box around his home cell, and, while the
    // team has the ball, no more than one cell beyond the offside line. Inline (below), as
    // isPlayerNearCell: the placing search and the possession pass ask hundreds of thousands a
    // match.
    bool isPointInPlayerZone(jint i, jint cx, jint cy) const;
    // Player i's task cell := (cx, cy) (drawn in at a corner the team defends) and claims it in
    // the zone grid.
    void setPlayerZoneTarget(jint i, jint cx, jint cy);
    // zoneGrid := emptyZoneGrid (all 0 without the template), so no earlier claim stays.
    void clearZoneGrid();
    // The per-tick reset: keeper distribution, pressure and event fields, the holder survey's
    // tables and, unless zoneGridFrozen, a zone grid holding only the opponents' claims.
    void resetTick(CTeam* opponentTeam);
    // True when (cx, cy) lies within 3 cells of player i's home cell shifted by his shift
    // instruction.
    bool isPlayerNearCell(jint i, jint cx, jint cy) const;
    // The same for player p of this team, for a caller that holds him already.
    bool isNearHomeCell(const CPlayer* p, jint cx, jint cy) const;
    // Empties every command queue.
    void clearCommandQueues();
    // Appends {kind, a, b, c} to player i's queue; a queue already holding three waiting entries
    // refuses it (logged once per player until the queues are cleared).
    void queueCommand(jint i, jint kind, jint a, jint b, jint c);
    // Empties player i's queue (its count := 0); the next push starts a new one.
    void emptyQueue(jint i);
    // Player i's command count: 0 empty, else 1 + the entries waiting (0 for a slot off the
    // queues).
    jint queueLength(const jint i) const {
        // The counts are made kOnPitch long with the team and never replaced: one constant bound.
        const runtime::IntArray* const lengths = queueLengths;
        return lengths != nullptr && static_cast<std::uint32_t>(i) < static_cast<std::uint32_t>(kOnPitch)
                   ? (*lengths)[i]
                   : 0;
    }
    // The kind of entry k (0 the current command) of player i's queue; -1 when there is none.
    jint queuedKind(jint i, jint k) const;
    // One tick of the boost: it starts (event -5 to every player) at 101 and more and ends (event
    // -6) below; boostCounter then counts down.
    void updateBoost();
    // Moves each squad player's condition (byte 4 of his squad entry) by one draw against his and
    // the reference player's stamina: one worse (recover false, up to 4) or one better (recover
    // true, down to 0), with the condition event of the new value.
    void rollConditions(jboolean recover);
    // The best squad member of the user's club for a position outside a match: squad position
    // 11..29 whose position mask shares a bit with mask and whose database rating for it is the
    // highest (ties to the lower position), else the first eligible one, else -1. Barred and
    // unavailable players are never chosen.
    jint pickSquadPlayerForPosition(jint mask) const;
    // The best bench player (11..17) for a position during a match by his match ratings (lower is
    // better, ties to the lower position), else the first one still free, else -1. Players who have
    // played or are unfit are never chosen; team 0 also passes over barred and unavailable ones.
    jint pickBenchPlayerForPosition(jint mask) const;

    // The run to where the planned ball comes down: target, step budget and run kind 0..4.
    void planBallRun(jint kind);

    // The areas in the team's view, bounds exclusive: its own penalty area and goal area, the
    // penalty area shifted by the player's shiftInstruction, and the shooting zone (cells).
    bool isInPenaltyArea(jint x, jint y) const;
    bool isInGoalArea(jint x, jint y) const;
    bool isInShiftedPenaltyArea(const CPlayer* player, jint x, jint y) const;
    bool isInShootingZone(jint x, jint y) const;
    // The goalkeeper's aim point (aimX, aimY) off his line towards the ball's aim; true when it
    // changed. An aim at the own goal's centre keeps the previous point.
    bool updateKeeperTarget();
    // True when the team's nearest player to the ball is its goalkeeper and the ball is central.
    bool isKeeperNearestToCentralBall() const;
    // A grade 0 (blocked) .. 3 (free) of the space at (x, y) for mover's move in direction d.
    jint rateSpace(const CPlayer* mover, jint x, jint y, jint d) const;
    // The clearance from the own box of player p: the first of four touch-line points whose
    // direction from him is not blocked (rateSpace above 0), jittered, into (x, y); true when one
    // was. With every direction blocked, false and the first point of the order unjittered.
    bool chooseClearance(const CPlayer* p, jint& x, jint& y) const;
    // Where a ball this team's player at y sends behind his own goal goes, into (x, y): past the
    // goal line, wide of the post on his side (kBlockGlanceBeyond and kBlockGlanceWide...).
    void choosePointBehindGoal(jint fromY, jint& x, jint& y) const;

    // Applies formation `index` of the formation data set: line counts, each outfield player's
    // home cell, role, line position, zone box, forward and deep cells, the two line values, the
    // display name, then the tactic and position defaults. A record that is not a valid formation
    // (digits, lines of 0..6, slots 0..24) changes nothing and is logged. The line-up stays.
    void setFormation(jint index);

    // Team positioning. Player i's zone target := a free cell at or near (cx, cy), searched ring by
    // ring; true when one was found (see TeamPositioning.cpp).
    bool tryPlacePlayer(jint i, jint cx, jint cy, jboolean checkZone);
    // The free player (task 0 or 14, or 12 during restarts) nearest to cell (cx, cy), the keeper
    // at half his distance; 0 when none lies within 120 cells.
    jint findPlayerForCell(jint cx, jint cy, jboolean skipKeeper) const;
    // The player on the pitch nearest to pitch point (x, y), within 983040 units; -1 when none.
    jint findNearestPlayerTo(jint x, jint y, jboolean skipKeeper) const;
    // The outfield player on the pitch nearest to (x, y); a tie goes to one level with or behind
    // the ball on the ball's side. -1 when none is on the pitch.
    jint findNearestOutfieldPlayer(jint x, jint y) const;
    // The slot of the player who goes for the ball (-1 when none qualifies).
    jint choosePlayerForBall() const;
    // Hands out closing-down (task 7) and marking (task 8) tasks against the opponents.
    void assignMarking();
    // Whether player i goes on towards his zone target this tick (holdCountdown, moveFlag).
    bool keepsFormation(jint i);
    // Surveys the opponents around the team's ball holder: pressure, the table20 pairs (ten a
    // tick at most), holderZone, holderZoneFine and the six situation bytes.
    void analyseHolder(CPlayer* holder);
    // The grade of a pass from passer to (x, y): 0 blocked, -1 clear, else 1 or 2.
    jint ratePassTarget(const CPlayer* passer, jint x, jint y, jboolean checkAngleOnly) const;
    // Option weight modifiers; each scales weights in place.
    void adjustWeightByPlayer(const CPlayer* player, jint& weight) const;
    void adjustWeightsByTactics(runtime::ObjectArray* options, jint kind) const;
    void adjustMoveWeight(const CPlayer* player, runtime::IntArray* option, jint direction) const;
    void adjustPassWeights(runtime::ObjectArray* options) const;

    // Team shape. shapeCellX/Y of players 1..10 on the pitch from reference cell (bx, by).
    void computeShape(jint bx, jint by);
    // Sends player i (1..10) from his shape cell to a claimed cell of the zone grid.
    void choosePlayerCell(jint i);
    // The goalkeeper's target and planned task (18).
    void placeGoalkeeper();
    // Re-plans players 1..10 without a standing task and flags those whose orders changed.
    void refreshOrders(jint first);
    // The furthest current cell x (opponentFrontCell) or shape cell x (opponentFrontShape) of
    // the opponent's players 1..10 in the opponent's view, never below -16.
    jint opponentFrontCell() const;
    jint opponentFrontShape() const;
    // The centre of cell c in pitch units in the team's view, scattered by up to half a cell.
    jint fromCellJittered(jint c) const;

    // The phase planner: every player's planned task and task cell for the phase now starting
    // (see PhasePlanner.cpp).
    void planPhase();
    // markPointX/Y := where a marker of the opponent's player i stands: goal side of him (cells 0)
    // or cells x 8192 units towards the own goal; steps x 256 towards the own goal; 12800 towards
    // the ball's cell from cell (cx, cy).
    void markPointGoalSide(jint i, jint cells) const;
    void markPointTowardsGoal(jint i, jint steps) const;
    void markPointTowardsCell(jint cx, jint cy, jint i) const;
    // interceptX/Y := where this team's player i meets the opponent's player j.
    void interceptPoint(jint i, jint j) const;
    // Plan weights: scale the dribble or shot plan's weight in place (the shot may zero the
    // passing plans of ballPlans).
    void adjustDribbleWeight(const CPlayer* player, runtime::IntArray* plan) const;
    void adjustShotWeight(const CPlayer* player, runtime::IntArray* plan) const;

    // Player commands. Starts entry 0 of player i's queue as a request on the player (see
    // PlayerCommands.cpp); retireCommand drops a finished entry 0, moves the waiting ones up and
    // starts the next.
    void startCommand(jint i);
    void retireCommand(jint i);
    // The ball plan choice for player p on the ball: fills ballPlans and the candidate tables and
    // returns the plan slot drawn (0 dribble, 1 pass, 2 long ball, 3 shot, 4 hold).
    jint chooseBallPlan(CPlayer* p);
    void prepareDribble(CPlayer* p);
    // The dribble plan a holder with nothing to draw takes: the first direction of the dribble
    // order that the pitch's edge leaves open, whoever stands there; false when there is none.
    bool prepareTakeOn(CPlayer* p);
    void preparePasses(CPlayer* p);
    void prepareLongBall(CPlayer* p);
    void prepareWingBall(CPlayer* p);
    jint selectBallPlan(CPlayer* p);

    // The goalkeeper's machine over his tasks 14 (guard), 15 (come out), 16 (ball in hand) and
    // 17 (save), in open play and set pieces (see Goalkeeper.cpp).
    void goalkeeperFrame(CPlayer* keeper, jint distance);
    // Marking and challenges (see Marking.cpp): whether marker p runs at o, leaving his stand
    // point in markPointX/Y; whether the player in `slot` now deals with the opposing ball player;
    // the move onto the ball player's closing point.
    bool markingRun(CPlayer* p, const CPlayer* o);
    bool tryWinBall(jint slot);
    void closeDown(jint slot);
    // The open-play planner: the keeper's, the chaser's, the carrier's, the markers' and the
    // tracker's planned tasks (see OpenPlayPlanner.cpp).
    void planOpenPlay();

    CTeam* opponent = nullptr; // matchTeams[1 - teamIndex]
    jbyte sideFlag = 0;        // 1: attacks towards +x
    jint goals = 0;
    runtime::ObjectArray* players = nullptr; // CPlayer[18]: 0 keeper, 1-10 pitch, 11-17 bench
    // The four ints after players: the role slots of the database look-ups (positions in players).
    jint roleSlotA = 0;
    jint roleSlotB = 0;
    jint roleSlotC = 0;
    jint roleSlotD = 0;
    runtime::IntArray* table19 = nullptr;
    CPlayer* goalkeeper = nullptr; // players[0]
    jint teamIndex = 0;            // 0 or 1: index into matchTeams and the per-team statics
    jint possession = -1;          // 1 while this team has the ball, -1 when not
    jint runTargetX = 0;
    jint runTargetY = 0;
    jint runFaceX = 0;
    jint runFaceY = 0;
    jint runStepBudget = -1;
    jint runSteps = 0;
    jint runKind = 0;
    jbyte runActive = 0;
    jint formationIndex = 0; // row of the tactic table
    jint defenders = 0;
    jint midfielders = 0;
    jint attackers = 0;
    jint ballCellX = 0;
    jint ballCellY = 0;
    runtime::ByteArray* zoneGrid = nullptr;  // byte[693]
    runtime::ByteArray* zoneBoxes = nullptr; // byte[44]
    jint lateralFlag = 0;
    jint tactic4 = 1;
    jint tactic5 = 0;
    jint tactic1 = 1;
    jint teamInstruction = 0;
    jint tactic3 = 0;
    jint tactic7 = 1;
    jbyte tactic8Clear = 0;
    runtime::BoolArray* newOrders = nullptr; // boolean[11]
    jbyte planningNeeded = 0;
    jint markEndA = 0;
    jint markEndB = 1;
    runtime::IntArray* intPerPlayer = nullptr;   // int[11]: holdCountdown, ticks a player holds
    runtime::BoolArray* flagPerPlayer = nullptr; // boolean[11]: moveFlag, a player's move waits
    runtime::IntArray* table20 = nullptr;        // int[20]
    jbyte inShootingZone = 0;
    jbyte widePlay = 0;
    jbyte holderFlag3 = 0;
    jbyte wideLeftOfBox = 0;
    jbyte wideRightOfBox = 0;
    jbyte edgeOfBox = 0;
    jint pressureLevel = 0;
    jbyte forwardPressure = 0;
    jint command5Param = 0;
    jint deciding = 0;
    runtime::BoolArray* flags8a = nullptr; // boolean[8] each
    runtime::BoolArray* flags8b = nullptr;
    runtime::BoolArray* flags8c = nullptr;
    jint nearOpponents = 0;
    runtime::IntArray* table8 = nullptr; // int[8]: the dribble order
    jint tacticLevel = 0;
    jint teamIntA = 0;
    jint teamIntB = 0;
    jint pressingLevel = 0;
    jint wingGrade = 0;
    jint lastEvent = 0;
    jint eventCount = 0;
    jint teamIntC = 0;
    runtime::ObjectArray* decisionWeights = nullptr; // int[7][8]
    jint teamIntD = 0;
    jint holdDirection = 0;
    jint dribbleCounter = 5;
    jbyte runFlag = 0;
    jint offsideLineCell = 0;
    jbyte cellsRefreshed = 0;
    // What has been written into zoneGrid since it was last cleared (kept by its writers).
    ZoneGridClaims zoneClaims;
    runtime::IntArray* commandQueues = nullptr; // int[176]: 11 players x 4 commands {kind, a, b, c}
    runtime::IntArray* queueLengths = nullptr;  // int[11]
    jint defensiveLine = 0;
    jint attackingLine = 0;
    jbyte teamByteA = 0;
    jbyte teamByteB = 0;
    jint tactic6 = 0;
    jint keeperDistribution = 0;
    jint mentalityInUse = 2;
    jint mentality = 2; // 0..4
    jint defensiveSetting = 5;
    jint attackingSetting = 5;
    jint teamIntE = 0;
    jint teamIntF = 0;
    jint celebrationAction = 0;
    jint celebrationStyle = 0;
    jint celebrationRepeats = 0;
    jint celebrationX = 0;
    jint celebrationY = 0;
    jint boostCounter = 0;
    jint teamIntG = 0;
    jint teamIntH = 110;
    jint boosted = 0;
    jint teamIntI = 0;
    jint teamIntJ = 0;
    jint teamIntK = 0;
    jint passFlag = 0;

    // Fields the framework's line-up routines name and the match engine does not.
    jint roleHolder1 = 0; // player-array indices of the three role holders
    jint roleHolder2 = 0;
    jint roleHolder3 = 0;
    CPlayer* keyPlayer = nullptr;
    jint teamRating = 0;
    jint teamLevel = 3; // 0 best .. 7; a middling 3 until the match load rates the team
    jint tacticH = 0;

    // Players (bit i) whose refused command has been logged since the queues were last cleared.
    jint refusedCommandLogged = 0;
    // The slot whose squad entry's stamina joins each player's in rollConditions.
    jint referenceSlot = 0;

    // The slot of the team's player to act (-1 none) and the offsides called against the team.
    jint actingSlot = -1;
    jint offsideCount = 0;

    // The mentality's per-frame step: team 0 reads its keys and touch buttons (in a match) or the
    // squad screen's control (in the menus); every team derives its shares and lines from
    // mentalityInUse, and in a running match recomputes its shape for the ball's cell.
    void updateMentality();
    // The team frame of one tick: the boost, the planner the phase asks for (with the computer
    // management after open-play planning), the cells and orders or a cleared zone grid, every
    // player's task turned into commands, then the finished commands retired (see TeamUpdate.cpp).
    void update();
    // The restart planner: the planned tasks of the staged sequences outside open play (goal
    // celebration, the other side's reaction, walking off, shoot-out kicks, set-piece gestures).
    void planRestart();
    // The computer's match management of this team: substitutions, one change of formation when
    // the score is not level late on, and for the second team its mentality and two tactics.
    void manageInMatch();
    // A shot of the team has been noted for the event display (a pass is noted only while clear).
    jbyte shotFlag = 0;
    // The team's challenges, fouls, cards and requested shots this match.
    jint tackleCount = 0;
    jint foulCount = 0;
    jint yellowCount = 0;
    jint redCount = 0;
    jint shotCount = 0;

    // The ball plan choice: the plan slot chosen last (-1 while a decision starts), the dribbles
    // left on a tempo streak, the holds still allowed, the hold mode and flag, the best long-ball
    // grade, the receiver slots of the pass plans, and the restart run's flag.
    jint lastPlan = -1;
    jint dribbleStreak = 0;
    // The holder's draws in a row that found nothing to draw (see selectBallPlan's last step).
    jint emptyDraws = 0;
    jint holdCredit = 0;
    jint holdMode = 0;
    jbyte holdFlag = 0;
    jint longBallReach = 0;
    // The long-ball plan is a clearance to a touch-line point, meant for no team-mate.
    jbyte longBallClears = 0;
    // The team-mate the pass of the last pass choice is meant for (its lane's receiver slot, -1
    // none), which the plan choice hands on as its chosen receiver; the pass variants' two are
    // never drawn (the pass choice leaves their plans unavailable) and stay -1.
    jint passReceiverSlot = -1;
    jint secondReceiverSlot = -1;
    jint thirdReceiverSlot = -1;
    jbyte restartRunFlag = 0;

    // The goalkeeper's two hold counters, cleared whenever he returns to guarding the goal, and
    // the frames of close goal-side marking (markingRun).
    jint keeperHoldCounters[2] = {};
    jint markPressure = 0;

    // Computer management: the team may still change its formation this match (set when it is
    // prepared for one), and it changed it in the current call.
    jbyte formationChangeAllowed = 0;
    jbyte formationChanged = 0;
    // Set to 500 when the team scores, 0 when it concedes.
    jint afterGoalValue = 0;
};

// The slot of the next shoot-out taker of team teamIndex: the on-pitch players from the last
// backwards, a new one every two kicks, wrapping round; 11 when none is on the pitch.
jint nextPenaltyTaker(jint teamIndex);
// From index from, moving by step, the first index whose player of team teamIndex is on the
// pitch; -1 once the index reaches to (never examined).
jint findNextFreePlayer(jint teamIndex, jint from, jint to, jint step);
// matchTeams[side]; null when missing. Inline: the runs, the possession pass and the view ask
// for a side hundreds of thousands of times a match.
inline CTeam* matchTeam(const jint side) {
    runtime::ObjectArray* const teams = statics()->matchTeams;
    if (teams == nullptr || !teams->inBounds(side)) {
        return nullptr;
    }
    return static_cast<CTeam*>((*teams)[side]);
}
// Element index of team's player array; null when the team, its array or the element is missing.
// Inline: the planners ask for players many thousand times a tick. The array is made kPlayers long
// with the team and never replaced, so the bound is a constant: a pass over the eleven on the
// pitch tests no index at all.
inline CPlayer* teamPlayer(const CTeam* const team, const jint index) {
    if (team == nullptr || team->players == nullptr ||
        static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(CTeam::kPlayers)) {
        return nullptr;
    }
    return static_cast<CPlayer*>((*team->players)[index]);
}
// Whether p is one of the touchline figures. They are players without a team (none is ever given
// one), so a player of a team is none, asked first: every player is asked every tick.
inline bool isSidelineFigure(const CPlayer* const p) {
    const runtime::ObjectArray* const figures = statics()->sidelineActors;
    if (p->team != nullptr || figures == nullptr) {
        return false;
    }
    for (jint i = 0; i < figures->length; ++i) {
        if ((*figures)[i] == p) {
            return true;
        }
    }
    return false;
}
// The team's players on the pitch by slot, their array looked up once for a pass over the eleven
// (teamPlayer looks it up afresh for each, and each store to a player makes it read again).
// Nothing in such a pass may change who stands in which slot; the array object is held, not its
// storage.
class TeamSquad {
public:
    explicit TeamSquad(const CTeam* const team) : squad_(team != nullptr ? team->players : nullptr) {}
    // The last slot to visit: 10, or less for a shorter array (-1 for none).
    jint last() const {
        constexpr jint kLastSlot = CTeam::kOnPitch - 1;
        return squad_ == nullptr ? -1 : squad_->length > kLastSlot ? kLastSlot : squad_->length - 1;
    }
    CPlayer* player(const jint i) const { return static_cast<CPlayer*>((*squad_)[i]); }

private:
    const runtime::ObjectArray* squad_;
};
inline jbyte CPlayer::currentTickNeeds() const {
    // Without branches: a writer notes it on every call.
    const jint trailActs = static_cast<jint>(startSlide != 0) | static_cast<jint>(marksOff == 0) |
                           static_cast<jint>(state == kSlidingState) | static_cast<jint>(state == kDivingState);
    return static_cast<jbyte>(trailActs * kNeedsTrail | static_cast<jint>(watchBall != 0) * kNeedsWatch |
                              static_cast<jint>(assignment == 0) * kNeedsMarking |
                              static_cast<jint>(passReceive != 0) * kNeedsPassTable);
}
// Inline: every free or moving player asks every tick, and nearly always the answer is no.
inline bool CPlayer::canChallengeCarrier(const GameStatics* const s) const {
    constexpr jint kOpenPlay = 0;
    constexpr jint kChallengeReach = 4352;
    constexpr jint kChallengeNear = 2048;
    constexpr jint kTackleAction = 5;
    constexpr jint kSaveAction = 7;
    constexpr jint kStrikeAction = 8;
    const CPlayer* const c = s->ballHolder != nullptr ? s->ballHolder.get() : s->receivingPlayer.get();
    if (s->matchPhase != kOpenPlay || c == nullptr) {
        return false;
    }
    if (distanceToBall >= kChallengeReach) {
        // The octagonal length is never below the longer side, so a carrier further off than that
        // along either axis, as most are, is out of reach without it.
        const jint dx = c->x - x;
        const jint dy = c->y - y;
        constexpr std::uint32_t kNearSpan = 2 * kChallengeNear;
        if (static_cast<std::uint32_t>(dx) + kChallengeNear > kNearSpan ||
            static_cast<std::uint32_t>(dy) + kChallengeNear > kNearSpan ||
            core::approxDistance(dx, dy) > kChallengeNear) {
            return false;
        }
    }
    if (c->team == team) {
        return false;
    }
    if (c->slot != kKeeperSlot) {
        return true;
    }
    return c->action != kTackleAction && c->action != kSaveAction && c->action != kStrikeAction;
}
// Inline: a standing player asks it every tick, and nearly always he has no turn to finish, no
// hold and no ball, and so only stands.
inline void CPlayer::idle() {
    if ((turnPending | holding | hasBall) != 0) {
        idleInSituation();
        return;
    }
    constexpr jint kStanding = 0;
    wantedDirection = direction;
    setVx(0);
    setVy(0);
    action = 0;
    order = 0;
    setState(kStanding);
}
// Inline, with canCollectBall: every free or moving player asks both every tick, and while the
// ball is held both answer no at once.
inline bool CPlayer::canStrikeLooseBall() const {
    if (slot == kKeeperSlot || team == nullptr || statics()->ballHolder != nullptr) {
        return false;
    }
    return canStrikeUnheldBall();
}
inline bool CPlayer::canCollectBall() {
    GameStatics* const s = statics();
    if (s->ball == nullptr || team == nullptr) {
        return false;
    }
    if (const CPlayer* const holder = s->ballHolder; holder != nullptr) {
        // A wall stands only while its restart's taker holds the ball.
        if (s->wallSize != 0 && holder != s->restartActor.get()) {
            s->wallSize = 0;
        }
        return false;
    }
    return canCollectUnheldBall();
}
// Inline: the team asks it of every player with a command in his queue every tick.
inline bool CPlayer::isReadyForOrder() const {
    constexpr jint kRecoveringAction = 10;
    constexpr jint kEndCommand = 13;
    constexpr jint kQueueInts = CTeam::kQueueEntries * CTeam::kCommandInts;
    // Most players asked are still busy: the player's own fields answer first, and the queue is
    // read only when they all hold and he has no ball.
    if (!(action != kRecoveringAction && direction == wantedDirection && (order == 0 || arrived != 0) &&
          statics()->matchTicks >= orderEndTime && (animFinished != 0 || animLoops != 0))) {
        return false;
    }
    if (hasBall != 0) {
        return true;
    }
    jint commandKind = -1;
    if (team != nullptr && slot >= 0 && slot < CTeam::kOnPitch && team->commandQueues != nullptr &&
        team->commandQueues->inBounds(slot * kQueueInts)) {
        commandKind = (*team->commandQueues)[slot * kQueueInts];
    }
    return commandKind != kEndCommand;
}
// The one way to a match player's squad entry: the index in listRowRecords (22-byte entries)
// of the player now standing in slot `slot` of side teamIndex, lineup[teamIndex][slot] +
// 30 x teamIndex; -1 without a line-up row or for an index outside the side's 30.
jint squadEntryIndex(jint teamIndex, jint slot);

inline bool CTeam::isPointInPlayerZone(const jint i, const jint cx, const jint cy) const {
    // Four bytes a player: cells behind, ahead, to -y and to +y of his home cell.
    constexpr jint kBoxBytes = 4;
    const CPlayer* const p = teamPlayer(this, i);
    const runtime::ByteArray* const boxes = zoneBoxes;
    if (p == nullptr || boxes == nullptr || i < 0 || (i + 1) * kBoxBytes > boxes->length) {
        return false;
    }
    const jint hx = p->homeCellX;
    const jint hy = p->homeCellY;
    const jint base = i * kBoxBytes;
    if (cx < hx - (*boxes)[base] || cx > hx + (*boxes)[base + 1] || cy < hy - (*boxes)[base + 2] ||
        cy > hy + (*boxes)[base + 3]) {
        return false;
    }
    constexpr jint kNoBall = -1;
    return possession == kNoBall || cx <= offsideLineCell + 1;
}

inline bool CTeam::isPlayerNearCell(const jint i, const jint cx, const jint cy) const {
    const CPlayer* const p = teamPlayer(this, i);
    return p != nullptr && isNearHomeCell(p, cx, cy);
}

inline bool CTeam::isNearHomeCell(const CPlayer* const p, const jint cx, const jint cy) const {
    // The test reaches three cells; shift instruction 3 means "as the team".
    constexpr jint kShiftAsTeam = 3;
    constexpr jint kNearCells = 3;
    const jint shift = p->shiftInstruction == kShiftAsTeam ? tactic1 : p->shiftInstruction;
    return absInt(cx - (p->homeCellX + shift - 1)) <= kNearCells &&
           absInt(cy - (p->homeCellY + shift - 1)) <= kNearCells;
}

} // namespace game::match
