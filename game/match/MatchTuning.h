// Every number of the match engine that its design leaves to us, named once: what each shapes
// and which test band checks it. No tuned number lives anywhere else.
//
// Believability bands the tests hold these numbers to:
// - Launch bands of a kick (kick tests): a ground pass, a lofted pass and a shot each reach their
//   landing point within the distance, height and flight time of their kind.
// - Match-statistics bands of a whole match played headless (the headless match driver's
//   believability check: 160 seeded league fixtures drawn across the whole sample database, a
//   third of them a country's first-division club against a second-division one, half of them
//   watched, the line-ups chosen as the game chooses them): every match ends within
//   kMatchTickBound engine ticks. Football's figures, each widened by its sampling error over
//   those fixtures: goals 2.4..3.0 a match, goalless draws 6..12 %, draws 22..30 %, seven goals or
//   more in at most 2 % of matches, the side 3 or more team-rating points stronger winning
//   50..75 %; shots 22..30 a match, 30..40 % of them on target (every goal but an own goal is one),
//   keeper saves 4..8 a match, goals 25..40 % of the shots on target; at most one player a match
//   to be replaced after a foul; corners 8..12, goal kicks 14..22 and throw-ins 35..55 a match
//   (the replaced players not reached yet: today's figure with a margin is held). Besides: no match
//   above 12 goals, each side wins at least 25 %, the higher division at least 45 % of the
//   cross-division fixtures, 6..14 shots a goal, in at least 90 % of matches each side's
//   possession (matchStats entry 8) is 30..70 % of the total. Means per match, both teams
//   together: fouls and free kicks 8..30, yellow cards 1..6, red cards at most 0.3, penalties at
//   most 0.6; completed passes (matchStats entry 9 over entry 11) 55..92 %. scripts/match-figures.sh
//   measures football's figures over any number of fixtures in both modes.
// - Which lever moves which band, calibrated on that check (its printed table): the standing
//   challenge's going-in chance and reaches (kStandChallengeChance, kStandReach,
//   kChallengeTargetReach) move fouls, free kicks, cards and penalties together; its foul odds
//   (kStandFoulFront, kStandFoulBehind) the share of challenges that are fouls (kStandFoulInArea
//   those in the challenger's own area, the penalties), and its card
//   bands (kStandRed, kStandNone) yellow against red; the sample players' skills (written by the
//   sample generator, by division) and the team level table (kRatingLevelTop, kRatingLevelWidth)
//   move how often the stronger side wins. Of the pass accuracy only the error size
//   (kPassErrorBase, kPassErrorPerPower) is ours: the chance of an exact pass (kPassLevelBase,
//   kPassLevelStep, kPassPowerStep, kPassDirectionBonus) is the pass rule's own and never tuned.
//   The error size moves completed passes and, the other way, the higher division's wins: a
//   smaller error spares the weaker side's inexact passes. What keeps a pass besides is its
//   receiver running to meet it on its path and passes led only late in an attack; a clearance,
//   meant for no one, is seldom kept.
//   Calibrated on that check (a step of 10, clearances naming no receiver): with the error at
//   1024 + 512 a power, kStandChallengeChance 6, kStandNone 14 and the second divisions' skills
//   at 52..72, completed passes stood at 53 % and red cards at 0.31 a match; kStandChallengeChance
//   5 (fouls 12.5 to 11 a match) and the error halved to 512 + 256 a power brought passes to 56 %
//   but the higher division's wins of the cross-division fixtures from 57 % to 47 % (with the
//   error left at 1024 + 512: passes 53 %, draws 36 %); the second divisions' skills four points
//   lower (48..68) brought them back to 62 %, red cards to 0.31; kStandNone 12 held red cards at
//   0.24 and yellow cards at 2.1, with passes 56 %, the higher division 57 % and draws 32 %.
//   Earlier: at kStandChallengeChance 8, once passes reached their man, fouls rose to 14 a match
//   and red cards to 0.47; at 20 fouls and cards about doubled. The team level table was set once
//   the second team no longer played with its mentality shifted (which had given it an edge of
//   about 41 % wins to 32 % whichever club it was): at 92 and 6 the higher division won 49 % of
//   the cross-division fixtures with 37 % draws, at 88 and 3 57 % with 33 % draws.
//   Corners come almost only from the keeper's parries: the shot's reach
//   (kShotReachFacing, kShotReachAcross) and the keepers' skills (their handling) move them, both
//   together with the goals a shot. Nearly every shot reaches the keeper central, where his
//   handling alone decides hold or parry (his reach does not: 768 less changed nothing). Measured
//   on the check: handling three levels worse doubles the parries (1.5 to 3.1 a match) but gives
//   only 1.7 corners, with 3.05 goals and 5.4 shots a goal, below their band; six levels worse,
//   no more (1.7 corners, 5.3 shots a goal).
// - The ball out of play, measured on the check by an observer of the play once a fifth of the
//   shots were blocked by outfield bodies (which rebound them back into the field): the line
//   tests, the boards and the blame are sound (of the balls that cross a line in open play all but
//   about one in seventy give their restart, the others being collected on the line and carried
//   back in). Per ball played the throw-ins are football's already, about one in twenty (14.4 of
//   284 a match, against 40 to 50 of about 900), and the goal kicks and corners follow the shots
//   (6.4 a match: 0.25 goal kicks and 0.11 corners a shot). So they rise with the balls played and
//   the shots, not through a lever of the ball's own: the ball margin at 0 (13.7 throw-ins, 1.56
//   goal kicks, 0.73 corners), the standing challenge's poke at 6,144 (14.0, 1.83, 0.86) and the
//   loose-ball clearance's height at 8,192 (14.0, 1.57, 0.82), against 13.4, 1.68 and 0.68.
//   Later, with 13.7 shots and 2.5 corners a match, an observer of where the defending side's play
//   near its own goal sends the ball (the check's table) found no lever of the defence's own that
//   puts it behind: half the keeper's parries go over his goal line (1.2 a match), a deflection off
//   an outfield body never does (it rebounds at 48/256 of the ball's pace), the clearances from the
//   own area go to a touchline (12 of 20 a match go out there) and of 12 crosses a match one in fifty
//   is headed by a defender (one in three is met by his foot). Two in five are long balls from one
//   wing to the far side of the area (about 103,000 across, at the long ball's 5,120) that nobody
//   meets: they run on a median 62,600 past their target and out over the far touchline (4.4
//   throw-ins a match). Measured over 240 fixtures and left out: a header duel the defender wins in
//   his own area glanced on along the ball's flight instead of to a touchline (corners 2.43 to 2.41,
//   0.09 of them off those headers); passes and crosses aimed into the penalty area deflected by a
//   defender's body there (blocks 1.5 to 1.8 a match, corners no more); a clearance from the own area
//   deflected by an attacker's body (no more corners). A third of the corners and a sixth of the goal
//   kicks come from a fault instead: a receiver met on the run keeps his run through the reception
//   (states 29 and 30) and carries the ball over a line with no opponent near (0.9 corners, 1.2 goal
//   kicks and 8 throw-ins a match). With him stopped at the line (and the ball his first touch pushes
//   at a line held there), over 360 fixtures: corners 2.47 to 1.90 a match, goal kicks 7.59 to 7.19,
//   throw-ins 52 to 43, goals 2.20 to 2.01 (the corners' goals 0.20 to 0.12) and 6.2 to 6.7 shots a
//   goal; over the check's own 120, 1.97 goals, below their band, so it waits for more shots.
// - The crosses, measured on the check by an observer of each lofted ball played from the
//   opponents' half into the penalty area (12.5 a match): the team-mate it was meant for ran to
//   the first point of its path he could reach before the ball, however high the ball passed
//   there, so in 10.4 of them he stood within 1,793 of it while it flew over him at 8,960 or more
//   and a header was on offer (a player within 1,280 of the ball at 4,096..6,656) in 0.09; an
//   attacker headed 0.28 a match, met 2.04 with his foot, 4.78 went out of play. Met where the
//   ball has come down to 6,656 or lower (interceptBallPath), over the same fixtures: 10.3 crosses,
//   4.9 headed by an attacker, 0.9 met by his foot, 0.3 out; goals 2.19 to 2.70, shots 13.7 to
//   19.0, completed passes 82 to 88 %, throw-ins 53 to 29, goal kicks 7.2 to 7.7, fouls 18.9 to
//   22.7 and red cards 0.24 to 0.41 (more play in the last third). kStandChallengeChance 7 to 6:
//   fouls 20.4, free kicks 26.8, red cards 0.30, goals 2.67 from 19.2 shots, goal kicks 8.1,
//   corners 2.34, the higher division 50 %. The defenders still go to the landing point (the
//   chase of the other side's lofted ball) and head 0.1 a match: 2.0 are met by a defender's foot.
// - The goals' origins, calibrated on the check once a loose ball struck first time from a
//   player's own half became a clearance to a touch line (before, half the goals were defenders'
//   strikes from their own box rolling the length of the pitch past a keeper who read a stale
//   landing point: 2.20 goals a match, 55 % from the scorer's own half, 57 % by defenders, 21 % by
//   attackers). With the clearance and the landing point following a rolling ball: 1.06 goals,
//   0 % from the own half, 6 % by defenders, 52 % by attackers, from 7.2 shots a match. Measured
//   over the same fixtures by an observer of the play: a side has the ball about 100 times a
//   match, a third of them reach the last third but only one in fifteen the box, where holders
//   get the ball for about a hundred ticks a match; about half of all ground passes are lost, most
//   after running past their target with the receiver not there. None of the open levers moved
//   the shots (7.1 to 7.4 a match each): the pass error halved (1.03 goals), the standing
//   challenge at 3 (0.90, fouls 7.1 below their band), the shot's reach at 14 and 12 (1.12, corners
//   1.13), the ground pass's friction and drag at 100 (0.88), S10 at 100 (1.05), a run's
//   acceleration over 1 tick (0.82, passes 54 %), the collision reach at 1,536 (0.97). S10 is 64
//   (1.06), the most the weakest far shot's launch band allows.
// - What the holders do, measured on the check by an observer of the plan each holder draws: the
//   survey of the opponents around the holder was never cleared between decisions (only at a
//   kick-off), so after a few minutes every direction read as closed and the dribble was offered
//   in 3 to 11 % of decisions: holders passed nine times in ten, half the passes square or back,
//   and only one decision in twenty was made in front of goal. With the survey cleared for each
//   decision the dribble is offered nearly always and drawn in 55 to 80 % of decisions, but a
//   dribbler then walked off the ball (nothing kept it at his feet) and stood holding it out of
//   his reach until an opponent took it: 0.28 goals and 2.5 shots a match. With the ball carried
//   at a running or turning holder's feet: 1.18 goals, 7.4 shots, 66 % of passes completed, 22
//   throw-ins, the higher division 42.5 %, and three times the decisions in front of goal; the
//   fouls fell to 6.9 a match and kStandChallengeChance went from 5 to 7 (8.9 to 9.1). Measured and
//   left out: a clean standing challenge that a holder of good ball control rides (randomRange(0,
//   15) below 7 less his handicapLevel): over 360 fixtures the higher division 40.8 % against 35.8 %
//   without it, goals 1.23 against 1.14, within the noise of the gap table. Where shots are still
//   lost: half the shots drawn find the holder facing away and only turn him (a turn with the ball
//   takes about twelve ticks a step), and in the zone before the box (cells 8 to 10) the dribble
//   straight at goal outweighs the shot about thirty to one, so few shots come from distance.
//   The plan weights, their zone table and adjusters and the shot's facing test are as the plan
//   choice gives them; the slow turn was the sample data's: the turn with the ball (animations
//   158 to 161) was drawn as a six-frame run, twelve ticks a step, three times the turn without
//   it. Drawn as a step and the standing pose (four ticks a step, as without the ball): shots 11.3
//   to 13.9 a match, goals 1.54 to 1.62, corner goals 6.8 to 4.4 %, draws 30 to 35 %, the higher
//   division 45 to 47.5 %.
// - Where the shots come from, measured over 30 league fixtures by an observer of each plan choice
//   (14 shots a match on the check): nearly all are a holder's drawn shot plan, and the plan weighs
//   a shot only from central cells at x 8 and more. In front of goal (x 11 and more, |y| below 5
//   cells) 19 choices a match, three in four draw the shot, of which two in three are struck at
//   once (the others find him facing two steps or more away and only turn him); at the edge of the
//   box (x 8 to 10) 46 choices a match, where the shot's zone weight (75, halved with a defender in
//   its line) meets the dribble's 300 times the tempo shift and the dribble run's boost: about 90
//   of 2,300, one choice in twenty. From wide (x 8 and more, |y| 5 cells and more: 138 choices a
//   match) and from further out none is weighed. Of the attacks (a possession reaching the ground),
//   14 a match reach the edge of the box and half end in a shot, 15 the front of goal and seven in
//   ten do, but 31 the wide ground beyond x 8 and one in fourteen does: their 28 crosses a match
//   reach a team-mate one time in four and go out of play four times in ten. The first-time play
//   the team logic prepares for a ball on its way (its follow-up) was never carried out: the ball
//   collection read a reaction kind nothing wrote. Played, one pass in forty is played on first
//   time; the shots stay (13.6 a match) and the goals fell from 2.19 to about 2.0 (kKeeperReadTicks).
//   The tempo class the dribble's shift is drawn by is the holder's style instruction (no rule
//   names it): at 0 for every holder 11.8 shots over those fixtures, at 2 14.3 (on the check 14.0
//   shots, 2.30 goals, 6.1 shots a goal); left as it was.
// - The receiver of a ground pass, measured on the same check: he is in the ball task every tick
//   of the pass and is sent to meet it, yet he is named as the team-mate nearest the pass target
//   in 99 % of passes (the pass plan's chosen receiver slot is written by the plan choice and read
//   by nothing), and his meeting point is searched only as far as the ball's landing point, which
//   for a rolling ball now lies nine ticks ahead of it (no meeting point in 46 % of his ticks). Of
//   the lost ground passes 55 % are taken by an opponent after the ball has run past both its
//   target and the receiver, the receiver about 10,000 away and the ball at about 980 a tick;
//   the plan's receiver stands about 8,200 from the target when the ball is kicked. Measured and
//   left out, since none reaches the box more often: naming the plan's receiver (passes 50.9 %,
//   1.03 goals), the receiver sprinting to meet the ball (55.5 %, 1.13), his search over the whole
//   rolling path (53.9 %, 1.02), all three (49.4 %, 1.09, 8.2 shots), and the receiver running
//   straight at the ball instead of its path (44.3 %, 1.34, 9.4 shots).
// - The pace of play. Players ran at nearly twice their speeds (a move's vector was rescaled by
//   its octagonal length rather than its screen-proportioned one), as fast as a rolling pass: a
//   pass aimed at a team-mate's point found him about 8,000 away by the time it was kicked and
//   10,000 by the time it arrived, and about half the ground passes were lost, most after running
//   past their target. At their own speeds (a run of 835 covers about 855 along the pitch) the
//   team-mate stands about 4,800 from the target at the kick and 75 % of the passes are completed
//   (53 % before); the passer's choice and its named receiver were right all along (the plan's
//   receiver is the one named in 96 % of passes). Slower runs made half as much football in the
//   old 12,000 ticks (0.6 goals, 3.6 shots): the match length (MatchClock.h) was doubled to
//   24,000, where the throw-ins (45 a match), fouls (20) and offsides (4) come near real football,
//   with 1.1 to 1.3 goals from 7.2 to 7.7 shots. kStandNone went from 12 to 10 to keep the red
//   cards, mostly second bookings among the twice as many fouls, at 0.3 a match. A pass that has
//   run past its receiver (releaseOverrunPass) is nobody's, so the nearest players and the keeper
//   go for it: a long ball left to its far-off receiver rolled into the goal. Still short: the
//   holder in midfield passes 25 times for every dribble, and only one possession in ten reaches
//   the last third.
// - Corners and the keepers, measured on the check by observers of the crosses and of each ball
//   that meets a keeper. The defenders ran at a cross's current place while its receiver ran to
//   meet it where it came down, so they headed one cross a match (the check had counted their
//   jumping headers as touches of the foot) and never stood near the attacker who headed one:
//   sent to where it comes down to heading height when they get there first, they head 3.1 of
//   10 crosses a match and the attackers 1.4 (4.7 before), with the attacker near enough to go
//   up with them in nine in ten; corners 2.29 to 2.71, goal kicks 8.2 to 9.0 (360 fixtures). The
//   keeper held 59 % of the balls that met him: with shots carried 18 and 16 sixteenths past
//   their aim (from 14 and 12) and read a tick after his reaction time (kKeeperReadTicks 1, from
//   4) he meets quicker shots and parries 56 %, half of them over his line: corners 2.30 to 3.43,
//   goals 2.85 to 2.73 over 720 fixtures. Of the other settings tried (each over 120 to 720
//   fixtures) a longer reach added goals and no corners, a longer reading time goals, a lower S10
//   nothing. Keepers left standing by a ball they held (a catch whose dive slid on without it, a
//   ball gathered at their feet whose hold was timed by a counter that stood still) froze 9 of
//   the 120 fixtures; once they play it on, 4.25 corners a match (4.11 over 720), goals 2.52,
//   the higher division 47.5 % (52.9 % over 240 cross-division fixtures). Still open: about 0.45
//   goals a match are parries that the keeper pushes on into his own net from near his line
//   (the parry's own rule).
// - The ball out of play once a carried ball stopped with its carrier. Before, the ball at a
//   dribbler's feet kept his pace when he stopped or went into a slide, held by him and run
//   after by nobody, until it went out (about 9.5 throw-ins, 1.5 goal kicks and 0.5 corners a
//   match, nearly all with no opponent within 10,240), and a receiver met on the run carried the
//   pass over a line. Stopped, over 720 fixtures: throw-ins 29.4 to 18.7, goal kicks 10.1 to 7.5,
//   corners 4.11 to 3.59, goals 2.56 to 2.22, fouls 20.0 to 22.9, red cards 0.25 to 0.32 and
//   penalties 0.49 to 0.63 (the holders keep the ball for more challenges). Then, each over 720:
//   kStandChallengeChance 6 to 5 (fouls 20.0, red cards 0.23, penalties 0.59); the pass error
//   doubled (throw-ins 18.5 to 19.7, completed passes 77.5 to 75.5 %); the shot's reach 20 and 18
//   (corners 3.70 to 3.95, goals 2.31 to 2.23). Of the throw-ins 13 a match follow a ball kicked
//   into the air (8.8 of them the own area's clearances to a touchline), 4.5 another kick and
//   2.2 a ball carried; of the goal kicks 6.7 a shot wide and 0.7 another kick; of the corners
//   3.4 the keeper's parry. They follow the balls played (a third of football's, as measured
//   earlier) and the shots wide: no lever of the ball's own brings them to football's, and the
//   blocks and headers that give most real corners stay in the field by their own rules.
//   Measured over 720 and left out: the standing challenge's poke at 4,096 (throw-ins 19.8, red
//   cards 0.18), the wing point 73,728 across (19.9). A holder by the touch line with nothing
//   to draw, his way closed, turned on the spot with the ball for the rest of the half (1 of 720
//   fixtures), once the ball no longer ran out for him: after a whole turn he takes the man on.
// - The length of the match. A match an eighth longer (27,000 running ticks, MatchClock.h), with
//   the standing challenge at 4 in 100 (from 5) to keep the fouls and cards where they were,
//   holds every band over 720 fixtures: throw-ins 19.8 to 21.8, goal kicks 7.6 to 8.6, corners
//   3.95 to 4.43, goals 2.24 to 2.54, fouls 19.4, red cards 0.24, penalties 0.57, and the higher
//   division 55.8 to 58.8 % (240 cross-division fixtures); at 5 in 100 red cards went to 0.31
//   and penalties to 0.64. At 28,800 ticks the higher division fell to 53.8 %; with kStandNone 7
//   as well, red cards 0.19 and yellow 2.43, the rest alike.
// - Football's figures, measured by scripts/match-figures.sh over fixtures 6000..6199 played
//   through, once a keeper's stop of a shot on its way wide no longer counted as a shot on target:
//   goals 3.10 a match, 3.0 % goalless, 20.5 % draws, 3.5 % with seven or more, 29.7 shots, 37.6 %
//   on target, 8.1 saves, 27.4 % of the shots on target scored, the stronger side 65 %. Tried and
//   left out: kKeeperReadStep 1 (goals 2.89, draws 16.5 %; with kBlockAfterTicks 2 as well 3.12
//   goals, 14.5 % draws, 31.9 shots) and 0 (with kBlockAfterTicks 2: 3.04 goals, 2.0 % goalless);
//   kBlockAfterTicks 2 (30.8 shots, a blocked shot is struck again, 34.9 % on target, 7.8 saves,
//   3.05 goals, corners 5.0 to 4.5) and 1 (34.6 shots); the shot's reach 18 and 16 (3.27 goals,
//   7 % with seven or more). None brings the goals to 2.4..3.0 with the goalless draws and draws
//   in their bands: the goals a shot on target are already near their floor, so fewer goals need
//   fewer shots, which the plan choice draws. Tried and left out: the sample players' fourth skill
//   at 97..99 (0.9 players a match to be replaced after a foul, from 2.9; over 600 fixtures in
//   each mode, played through and watched: goals 3.41 and 3.32, goalless 2.7 and 2.0 %, draws
//   15.0 and 19.7 %, 6.5 and 5.5 % with seven or more), which also shows every player at 97..99
//   in that skill and lifts every club's strength.
// - The set pieces once blocks and defenders' headers could go behind, measured by
//   scripts/match-figures.sh over fixtures 7000..7299 in both modes (600 matches): the corners
//   came from the keeper's parries alone (5.02 a match; a block rebounded into the field, a
//   header from the own area went to a touchline). With a block in the blocker's own third
//   glancing on behind his goal three times in eight: 6.02 corners, 3.25 goals (3.28 before);
//   five in eight, a header duel won in the own area sent behind three in eight and a missed pass
//   into the own area sent long (kBlockGlance..., kHeaderBehind..., aimGroundPass): corners 8.54,
//   goal kicks 9.57 to 10.29, throw-ins 33.7 to 33.3, goals 2.94 (of the 0.34 fewer, 0.12 own
//   goals: 6.9 to 3.4 % of the goals), shots 29.3 to 29.6. The goal kicks follow the shots wide
//   (8.7 of 10.4 a match on the check), and of the 37 balls a match kicked to come to rest beyond
//   a goal line about a quarter go out: football's 14 to 22 wait for more balls played over the
//   goal line (a lofted ball and a cross land exactly where they are aimed, by the kick's rule).
// - The goal economy over fixtures 6000..6599 (600 played through, the first 352 of them watched):
//   goals 3.35 and 3.22 a match, goalless 2.2 and 4.0 %, draws 15.0 and 20.5 %, seven or more 6.8
//   and 3.7 %, 29.3 shots, 37.9 % on target, 7.8 saves, 29.7 % of the shots on target scored, the
//   stronger side 72.4 and 68.0 %. Of the 41 matches with seven or more played through, 21 are
//   one side scoring six to nine, always the side rated higher (by 5 to 29 points, 12 times
//   against one rated 62..65), from 6 to 18 shots on target; the other 20 are 4-3, 5-2, 5-3 and
//   5-4. Sides rated 60..64 let in 43 % of the shots on target they face, 65..69
//   36 %, 90 and more 22 %. Goals come
//   evenly through the match (15-minute sixths 12, 17, 19, 13, 15, 18 of 94 goals over 100
//   fixtures); of 64 goals that followed another in the same match, 18 came within three minutes
//   of it (the same side 8, the other 10; minutes 45 and 90 hold the added time). Tried and left
//   out: the keeper's reading capped at 6 ticks (3.37 goals against 3.32 over 78 fixtures: the
//   weakest keepers' cap is not what lets the goals in); kKeeperReadStep 1 (over 157 fixtures
//   goals 3.21 to 2.92, seven or more 6 to 2, but 30.0 shots and more saves); the tempo class of
//   the normal style instruction (kTempoStreak, kTempoShift in the plan choice) at 0 instead of 1
//   (over 54 fixtures 28.2 to 27.1 shots, goals 3.11 to 3.02); both together, over 1,006 fixtures
//   (600 played through, 406 watched): goals 2.87 and 2.93, goalless 4.3 and 4.9 %, draws 21.3
//   and 18.5 %, seven or more 2.3 and 1.5 %, 28.1 and 27.4 shots, 39.1 and 40.1 % on target, 8.16
//   and 8.12 saves, 25.7 and 26.0 % of the shots on target scored, the stronger side 64.3 and
//   65.5 %; on the believability check's own 160 fixtures 2.73 goals, 8.1 % goalless, 29.4 %
//   draws, 3.75 % with seven or more, but 8.32 saves (above its widened band, 8.25) and 24.5 % of
//   the shots on target scored. With kKeeperReadTicks 1 as well (every keeper a tick slower),
//   on the check's 160: 2.84 goals, 5.6 % goalless, 28.1 % draws, 3.1 % with seven or more,
//   27.9 shots, 38.5 % on target, 7.96 saves, 26.0 % of the shots on target scored, the
//   stronger side 59.4 %: kept.
// - The draws and the big wins, once the keeper went down at a holder's feet in his area (0.06 such
//   saves a match), each on the believability check's own 160 fixtures against 2.66 goals, 8.8 %
//   goalless, 29.4 % draws, 1.25 % with seven or more and the stronger side 51.2 % before:
//   kRatingLevelWidth 4 (the second divisions' sides spread over levels 2 to 7 instead of most at
//   7): 2.74 goals, 5.6 %, 21.3 %, 0.6 %, the stronger side 59.4 %; with kKeeperReadTicks 1 as
//   well: 2.56 goals, 5.6 % goalless, 20.6 % draws, none with seven or more, 28.0 shots, 37.0 %
//   on target, 7.84 saves, 24.5 % of the shots on target scored, the stronger side 61.0 %, throw-ins
//   33.8 to 35.0 a match: kept. Over fixtures 8000..8599 in both modes (1,200 matches, against
//   2.84, 4.6 %, 19.6 %, 2.3 %, 28.1 shots, 36.6 %, 7.49 saves, 27.2 %, the stronger side 68.4 %,
//   8.35 corners, 9.84 goal kicks and 34.9 throw-ins before): goals 2.68, goalless 6.2 %, draws
//   21.1 %, seven or more 1.6 %, 28.1 shots, 36.7 % on target, 7.65 saves, 25.7 % of the shots on
//   target scored, the stronger side 65.9 %, corners 8.40, goal kicks 9.65, throw-ins 34.3.
//   The players to be replaced after a foul follow the qualifying fouls (a foul on a free or
//   moving player, about half of all) times (level + 1) / 22 of the fouler's sixth skill level: the
//   standing challenge's foul odds doubled (kStandFoulFront 47, kStandFoulBehind 15,
//   kStandFoulInArea 87) brought them from 2.7 to 1.40 a match on the check, but fouls to 8.9 (the
//   floor of their band; football's are about 22), free kicks 14.6, yellow cards 1.44, red 0.05:
//   left out. One a match needs the qualifying fouls at that count with the sixth skill's level
//   at 1 or better for nearly every player (the sample data's skill at 92 or more, which every
//   player page shows and which lifts every club's strength), so no lever of ours gives it without
//   harming another band.
// - The goal kicks and throw-ins once a lofted pass could miss, measured by scripts/match-figures.sh
//   over fixtures 8000..8599 in both modes (1,200 matches) against the figures above (goals 2.68,
//   goalless 6.2 %, draws 21.1 %, seven or more 1.6 %, 28.1 shots, 36.7 % on target, 7.65 saves,
//   25.7 % of the shots on target scored, the stronger side 65.9 %, corners 8.40, goal kicks 9.65,
//   throw-ins 34.3, own goals 3.7 %). An observer of each ball that went out found 8 of 9 goal kicks
//   a match following a shot and a lofted ball almost never: of about 23 lofted balls a match aimed
//   into the box (70,000 to 110,000 into the attacked half) 0.1 went out over the goal line, since
//   the kick's rule lands a lofted ball exactly on its aim and the aims lie in the field. With a
//   lofted pass kicked with the foot missing by the ground pass's draw (aimLoftedPass, a header
//   exact), over 600 matches (300 fixtures, both modes): at kLoftErrorBase 16,384 + 2,048 a power
//   goals 2.51, draws 21.2 %, 24.4 shots, corners 8.09 (kHeaderBehindChance 5: fewer crosses are
//   met in the air, so fewer headers go behind), goal kicks 12.1, throw-ins 38.1; at 24,576 (and
//   kBlockGlanceChance 6) goals 2.47, draws 23.5 %, corners 8.58, goal kicks 13.1, throw-ins 39.7;
//   at 32,768, over the 1,200: goals 2.47, goalless 7.4 %, draws 24.6 %, 24.3 shots, corners 8.63,
//   goal kicks 13.87, throw-ins 40.5, but own goals 7.7 % of the goals (a miss towards the own goal
//   dropped into the own area; it now goes long there, as a missed ground pass does). With that,
//   32,768 + 3,072 a power and kKeeperReadTicks 2: goals 2.53, goalless 6.5 %, draws 23.8 %,
//   seven or more 0.7 %, 24.0 shots, 37.0 % on target, 6.40 saves, 28.0 % of the shots on target
//   scored, the stronger side 65.7 %, corners 8.41, goal kicks 14.20, throw-ins 41.5, own goals
//   3.8 %: kept. On the check's own fixtures 2.44 goals, 8.8 % goalless, 28.1 % draws, 22.9 shots,
//   corners 8.11, goal kicks 13.81 and throw-ins 42.2, each within its widened band; of its goal
//   kicks 6.3 a match follow a shot and 6.3 a ball kicked into the air.
// Where a number has no band yet, its comment says so; the change that gives it a band cites it.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

// The match counter the per-tick reset compares with the keeper's distribution value
// ((2 - tactic6) x 4): no rule gives it, so it stays 0 and a pending distribution (-1) always
// takes the value while it is positive. No band: nothing reads keeperDistribution yet.
inline constexpr runtime::jint kKeeperDistributionCounter = 0;

// The kick parameters are statics of the static set-up (MatchConstantStatics), not numbers here:
// matchTiming[kKickPowerStart] is the kick power's start value and matchTiming[kKickG0 ..
// kKickL8] the launch constants G0, G1, G2, L3..L8; matchScaleMid is S10; matchScaleA, B and C are
// the shot gravity, factor and speed cap by power level. Checked by the launch bands.
inline constexpr runtime::jint kKickPowerStart = 0;
inline constexpr runtime::jint kKickG0 = 1;
inline constexpr runtime::jint kKickG1 = 2;
inline constexpr runtime::jint kKickG2 = 3;
inline constexpr runtime::jint kKickL3 = 4;
inline constexpr runtime::jint kKickL4 = 5;
inline constexpr runtime::jint kKickL5 = 6;
inline constexpr runtime::jint kKickL6 = 7;
inline constexpr runtime::jint kKickL7 = 8;
inline constexpr runtime::jint kKickL8 = 9;
// The launch bands the kick tests fly every kind of kick through (ball, flight step and these
// parameters together): a ground pass of 8,192..150,000 stays below kGroundPassPeakBelow, reaches
// its target at a mean speed within kGroundPassMeanSpeedMin..Max a tick and moves there at
// kGroundPassSpeedAtTarget or less; a lofted or driven ball comes down within max(d' /
// kLoftLandingShare, kLoftLandingMin) of its reach d', after a highest point of at least d' /
// kLoftPeakLowShare (and at most 3d'/4); the strong kick within max(d' / kStrongLandingShare,
// kStrongLandingMin); a shot from 40,000..110,000 out leaves at kShotLaunchMin..Max a tick and
// reaches the goal line within kShotTicksToLine ticks, under the bar when aimed at 8,000 or lower.
inline constexpr runtime::jint kGroundPassPeakBelow = 3072;
inline constexpr runtime::jint kGroundPassMeanSpeedMin = 900;
inline constexpr runtime::jint kGroundPassMeanSpeedMax = 3000;
inline constexpr runtime::jint kGroundPassSpeedAtTarget = 1400;
inline constexpr runtime::jint kLoftLandingShare = 6;
inline constexpr runtime::jint kLoftLandingMin = 6144;
inline constexpr runtime::jint kLoftPeakLowShare = 12;
inline constexpr runtime::jint kStrongLandingShare = 3;
inline constexpr runtime::jint kStrongLandingMin = 8192;
inline constexpr runtime::jint kShotLaunchMin = 1800;
inline constexpr runtime::jint kShotLaunchMax = 7000;
inline constexpr runtime::jint kShotTicksToLine = 30;

// How far the ball must be beyond a touchline or goal line before it is out: its radius (about
// 0.1 m on the 2,575-units-a-metre pitch), so the whole ball has crossed the line; set by the
// match load. No band.
inline constexpr runtime::jint kBallMargin = 256;

// The acceleration ramp of a run from standing: the velocity rises in N steps, N =
// kMatchAccelFrames plus 0, 1 or 2 by the player's accelRating, so a standing player visibly gets
// going over 4 to 6 ticks and a quick one sooner than a slow one. Never 0. No band yet.
inline constexpr runtime::jint kMatchAccelFrames = 4;
// The row of the turn table a ball carrier's turn copies into his stepTable: direction x
// kTurnTableRowStride + wantedDirection. No band: nothing reads stepTable yet.
inline constexpr runtime::jint kTurnTableRowStride = 8;
// The turn table's rows and their length (it is stored flat: row r at r x kTurnTableRowLength).
inline constexpr runtime::jint kTurnTableRows = 120;
inline constexpr runtime::jint kTurnTableRowLength = 6;

// Pass accuracy: a ground pass goes exactly where it is aimed when randomRange(0, 100) is at
// most (kPassLevelBase - level) x kPassLevelStep - shotPower x kPassPowerStep, plus
// kPassDirectionBonus for a pass square or back in the team's view and minus it for a forward
// one; level is the team's teamLevel held to 0..kTeamLevelWorst (kTeamLevelDefault until the
// match load sets it). A missed pass moves the target by randomRange(-2E, 2E) on x, then on y,
// E = kPassErrorBase + kPassErrorPerPower x shotPower. A passer of shotPower 3 plays a forward
// pass exactly 75 % of the time at level 1, 56 % at level 3, 36 % at level 5 and 16 % at the worst
// level (a square one 36 % there): the weaker side gives the ball away more (kick tests). The
// level, step, power and direction numbers are the pass rule's own; the error size is ours:
// doubled (from 512 and 256 a power) once a carried ball no longer ran out of play by itself,
// throw-ins 18.5 to 19.7 a match and completed passes 77.5 to 75.5 % over 720 fixtures.
// At that size (about a metre on each axis) a missed pass still reached its man, who ran onto it:
// over 240 cross-division fixtures the stronger side completed 76.5 % of its passes and the weaker
// 73.5 % although the weaker missed four times as many, possession stood at 52 to 48 % and the
// higher division won 50.4 and 55.0 % on two sets of fixtures. Four times as large (a middling
// passer's missed pass about four metres off on each axis, the weakest's seven): 69 to 57 % of
// passes completed, possession 54 to 46 %, the higher division 57.9 and 58.3 %, and over 720
// fixtures of the check goals 2.43 to 2.74, throw-ins 22.2 to 33.0, completed passes 75.3 to
// 63.2 %, corners 4.20 to 4.82, penalties 0.55 to 0.54, shots on target a goal 5.65 to 5.29, own
// goals 3.5 to 6.4 % of goals. Six times: 60.4 and 65.4 %, but goals 3.1 to 3.4 a match,
// penalties 0.60 to 0.68 and own goals 0.28 a match; eight times: 60.8 and 59.2 %, goals 3.7.
inline constexpr runtime::jint kPassLevelBase = 14;
inline constexpr runtime::jint kPassLevelStep = 10;
inline constexpr runtime::jint kPassPowerStep = 15;
inline constexpr runtime::jint kPassDirectionBonus = 10;
inline constexpr runtime::jint kPassErrorBase = 4096;
inline constexpr runtime::jint kPassErrorPerPower = 2048;
// A lofted pass kicked with the foot misses by the same draw (a header goes where it is aimed),
// by up to twice E = kLoftErrorBase + kLoftErrorPerPower x shotPower on each axis, long rather
// than short into the passer's own area: no rule moves a lofted ball off its aim, which is this
// engine's own departure, so that crosses and long balls are over-hit past a goal line or a
// touchline. Moves the goal kicks (band 14..22) and throw-ins (35..55), and against them the
// shots, goals and corners (see the head of this file).
inline constexpr runtime::jint kLoftErrorBase = 32768;
inline constexpr runtime::jint kLoftErrorPerPower = 3072;
inline constexpr runtime::jint kTeamLevelWorst = 7;
inline constexpr runtime::jint kTeamLevelDefault = 3;
// The team level (0 best .. kTeamLevelWorst) of a team rating on the database's 0..99 scale: the
// mean rating of the eleven on the pitch. A side rated kRatingLevelTop or more is level 0, every
// kRatingLevelWidth points below it one level worse, so the sample leagues' first divisions
// (rated about 72 to 92) play at levels 0 to 4, the single divisions (mid seventies) at 3 and 4
// and the second divisions (about 62 to 82) at 2 to 7. The sample's divisions overlap as
// real leagues do, ten points apart on the whole. Measured over 600 fixtures of the believability
// check's kind (its gap table): the side rated 6 or more points higher scores 2.3 times the goals of
// attacking play of the other, keeps the ball 53 % of the time and completes 59 % of its passes to
// 54.5 %, yet wins only 43 % of the matches with a gap of 5 to 10 and 66 % beyond 15, and the
// higher division 46 % of the cross-division fixtures: six goals in ten are rolled in from the
// scorer's own half, shared almost evenly (1.2 to 1), and without them 0.9 goals a match leave half
// the matches level. A steeper table (85 and 2) did not help, nor, within the noise of those 600
// fixtures, the pass error doubled (1024 + 512 a power) or a clean standing challenge that a holder
// of better ball control rides.
// Later, with crosses contested and shots carried further, a step of 2 points a level gave the
// higher division 55 % of 120 cross-division fixtures where 3 gave 50 %, but 50 % of 240: within
// the noise, and it puts every side rated under 75 at the worst level, so 3 stayed. At 4 the
// weaker sides no longer share the worst level (at 3 every side rated under 67 stood there): see
// the draws and big wins at the head of this file.
// Read by the match load and the line-up swap.
inline constexpr runtime::jint kRatingLevelTop = 88;
inline constexpr runtime::jint kRatingLevelWidth = 4;
inline constexpr runtime::jint kRatingScale = 100;
struct RatingLevelTable {
    runtime::jint level[kRatingScale];
};
inline constexpr RatingLevelTable kRatingLevels = [] {
    RatingLevelTable table{};
    for (runtime::jint r = 0; r < kRatingScale; ++r) {
        const runtime::jint below = kRatingLevelTop - r;
        const runtime::jint level = below <= 0 ? 0 : (below + kRatingLevelWidth - 1) / kRatingLevelWidth;
        table.level[r] = level > kTeamLevelWorst ? kTeamLevelWorst : level;
    }
    return table;
}();
// ratingLevels[rating], the rating held to 0..99.
inline constexpr runtime::jint teamLevelOf(const runtime::jint rating) {
    return kRatingLevels.level[rating < 0 ? 0 : (rating >= kRatingScale ? kRatingScale - 1 : rating)];
}
// The contact frame of the kick poses the pose table picks but the contact table leaves out (the
// ground pass straight on, the volleys): as the lofted pass and the side-foot poses.
inline constexpr runtime::jint kOtherPoseContactFrame = 3;

// The standing challenge, milder than the sliding one: a foul when randomRange(0,
// kStandFoulFront) (faces apart) or randomRange(0, kStandFoulBehind) (from behind) is at
// most the duel rating; clean, T falls when randomRange(0, kStandFallOdds) is at least the duel
// rating (fall 17 when randomRange(0, 9) is below kStandHardFall), else the ball is poked away to
// T's point plus kStandPokeMotion x the challenger's motion plus kStandPokeReach along his facing;
// the card r = randomRange(0, 99) + (3 - duel) x 4 is red below kStandRed (kStandRedKeeper when
// the keeper is nearest to a central ball), none from kStandNone (kStandNoneKeeper). A foul from
// the front by a middling tackler (duel 3) has odds 4 in 24 (challenge tests); a middling
// tackler (duel 4) is booked for 12 fouls in 100 and never sent off at once; only with his
// keeper the last man (nearest to a central ball) does the worst (duel 7) see red at once, for 2
// fouls in 25. Most red cards are second bookings: kStandNone was calibrated on the
// believability check at 12, at 10 once matches had twice the fouls (at 12 and 14: 0.40 red
// cards a match), and at 8 once more shots and crosses were contested (red cards 0.30 to 0.23 a
// match over 360 fixtures, yellow 2.80 to 2.58); earlier (at 18, red cards stood at 0.24 to 0.38
// a match over three sets of 120 fixtures, against a band of 0.3; at 14, 0.16 to 0.24; once the
// second divisions' players were weaker, at 14 0.31 and at 12 0.24, with yellow cards about 2).
inline constexpr runtime::jint kStandFoulFront = 23;
inline constexpr runtime::jint kStandFoulBehind = 7;
// With T in the challenger's own penalty area the foul is drawn against randomRange(0,
// kStandFoulInArea) whichever way the two face: a defender in his own area goes in with more
// care. Every foul of the check is a standing challenge's, and at the front odds (23) its 0.55
// fouls a match in the area gave 0.55 penalties, about twice real football's; at 43, over 720
// fixtures of the believability check: penalties 0.30 a match, fouls 19.4 to 19.1, free kicks
// 24.6 to 24.5, yellow cards 2.56 to 2.49, red 0.23 to 0.21, goals 2.43 to 2.42 (a penalty is
// scored about one time in three), the higher division 54.6 to 54.0 % of 480 cross-division
// fixtures (within the noise). The one in three was the restart's placing: the team shape left
// defenders and attackers between the spot and the goal, and the kick met a body. With everyone
// placed outside the area behind the spot, over the check's 120: penalties scored 40 to 83 %
// (real football about 75 %), goals 2.84 to 3.05 a match, penalties 0.31 to 0.28.
inline constexpr runtime::jint kStandFoulInArea = 43;
inline constexpr runtime::jint kStandFallOdds = 7;
inline constexpr runtime::jint kStandHardFall = 2;
inline constexpr runtime::jint kStandPokeMotion = 3;
inline constexpr runtime::jint kStandPokeReach = 2560;
inline constexpr runtime::jint kStandRed = -16;
inline constexpr runtime::jint kStandRedKeeper = -8;
inline constexpr runtime::jint kStandNone = 8;
inline constexpr runtime::jint kStandNoneKeeper = 38;
inline constexpr runtime::jint kStandReach = 4353;
// Going in: a free or moving outfield player within kStandReach of the ball, the ball's holder
// (or receiver) of the other team within kChallengeTargetReach of him, goes in with a standing
// challenge when randomRange(0, kStandChallengeDraw) is below kStandChallengeChance, a draw each
// tick he is within reach. The same target reach bounds every challenge: a receiver farther off
// (a pass still on its way) is neither fouled nor felled; the slide reaches kSlideReach further.
// Moves the fouls, free kicks and cards bands, the possession won in open play and, a little,
// completed passes (calibrated at 5, at 7 once holders ran with the ball at their feet, at 6
// once crosses were met in the air, at 5 again once a carried ball stopped with its carrier,
// which kept the holders on the ball for more challenges, and at 4 once the match grew an
// eighth longer: see the head of this file).
inline constexpr runtime::jint kStandChallengeDraw = 99;
inline constexpr runtime::jint kStandChallengeChance = 4;
inline constexpr runtime::jint kChallengeTargetReach = 5120;

// The header duel: the opponent who jumps with a header player wins the ball in the air when
// randomRange(0, kHeaderDuelDraw) is below kHeaderDuelWins, and heads it away (a clearance from
// his own half). Before he never won it, and a cross met in the air was headed at goal
// unchallenged.
inline constexpr runtime::jint kHeaderDuelDraw = 1;
inline constexpr runtime::jint kHeaderDuelWins = 1;
// The opponent who wins a header duel in his own penalty area heads the ball behind his goal (to
// choosePointBehindGoal's point, a corner) when randomRange(0, kHeaderBehindDraw) is below
// kHeaderBehindChance, else away as above. Headed away every time, 5.2 of 5.2 such headers a
// match came to rest in play; three in eight gave 8.4 corners a match, five in eight once lofted
// passes missed (fewer crosses met in the air, see the head of this file). Moves the corners
// (band 8..12).
inline constexpr runtime::jint kHeaderBehindDraw = 7;
inline constexpr runtime::jint kHeaderBehindChance = 5;

// A shot's lengths: with D the distance to the aim point, the driven shot's carrierStage is
// randomRange(kShotStageMin, kShotStageMax) in match phases 5 and 7, else drawn from the band of
// D (below kShotNearD: 6..9, below kShotMidD: 8..11, beyond: 10..12); its target lies along the
// aim at D x (kShotReachFacing + stage) / 16, or D x (kShotReachAcross + stage) / 16 when the turn
// from the facing to the aim is beyond one step. Without a shot window the lofted ball (height
// kWingBallHeight) goes to the wing point (kWingPointX, +-kWingPointY) in the team's view on the
// ball's side. The longer the reach, the quicker the shot reaches the keeper, the more of those
// he reaches he parries rather than holds (over the bar or wide: corners) and the more beat him:
// calibrated on the believability check at 10 and 8 (at 8 and 6: corners 0.68 a match, shots a
// goal 6.4; at 12 and 10: corners 1.34 but 5.6 shots a goal, below the band). Once the keeper
// read a shot before diving (kKeeperReadTicks), a quicker shot beats him more often: at 10 and 8,
// 2.16 goals a match, 15 % goalless draws, 33 % draws, the higher division 50 % of the
// cross-division fixtures, 6.6 shots a goal; at 11 and 9, 2.27, 12 %, 28 %, 57.5 %, 6.5; at 12
// and 10, 2.29, 8 %, 24 %, 55 %, 6.4 (over 240 cross-division fixtures the higher division 53.8 %,
// 47.9 % and 55.4 %: within the noise of such a count). With outfield blocks and won headers
// (kHeaderDuelWins) and no reading time, at 16 and 14: corners 2.8, goal kicks 7.5, goals 1.95
// (at 20 and 18 no more corners, the higher division 37.5 %). Both together, at 14 and 12 with
// kKeeperReadTicks 3: goals 2.19, 13 % goalless, 28 % draws, the higher division 55 %, 6.2 shots a
// goal, corners 2.5, goal kicks 7.9; at 12 and 10 with 4: 1.96 goals; at 14 and 12 with 4: 2.40
// and 5.9 shots a goal, below the band; at 16 and 14 with 4: 2.77 and 5.2.
inline constexpr runtime::jint kShotStageMin = 6;
inline constexpr runtime::jint kShotStageMax = 12;
inline constexpr runtime::jint kShotNearD = 40960;
inline constexpr runtime::jint kShotMidD = 81920;
inline constexpr runtime::jint kShotNearStageMax = 9;
inline constexpr runtime::jint kShotMidStageMin = 8;
inline constexpr runtime::jint kShotMidStageMax = 11;
inline constexpr runtime::jint kShotFarStageMin = 10;
// At 18 and 16 (with kKeeperReadTicks 1) the keeper meets quicker shots and parries about half of
// those he stops, over his line as often as not: corners 2.3 to 3.4 a match, goals 2.85 to 2.73
// over 720 fixtures of the check (14 and 12 with 4 before). At 20 and 18, once a carried ball
// stopped with its carrier: corners 3.70 to 3.95 a match, goals 2.31 to 2.23 over 720 fixtures.
inline constexpr runtime::jint kShotReachFacing = 20;
inline constexpr runtime::jint kShotReachAcross = 18;
inline constexpr runtime::jint kWingBallHeight = 5120;
inline constexpr runtime::jint kWingPointX = 112640;
inline constexpr runtime::jint kWingPointY = 61440;

// The keeper's reading of a shot: he starts no dive for a ball struck (or last deflected or
// bounced) fewer than keeperReadingTicks(reactionTime) ticks ago (below), at most 10, unless it
// comes straight at him, and a shot that reaches him sooner beats him. The figures of this comment
// were measured with the reading at his reactionTime (1 to 8 ticks by his skill) +
// kKeeperReadTicks, one tick more for each level of his reaction skill. Once he
// dives, his body's reach (half the goal's width and more) stops nearly every shot on target, so
// the goals of attacking play come from shots that reach him before he has read them: quick ones
// from close in, a fast shooter's and against a slow keeper (at 5, before a ball straight at him
// was always met, a shooter of shotPower 2 or 3 scored with about one shot in six, of 7 one in
// twenty; before the reading time the shooter's power made little difference). Calibrated on the
// believability check: without the reading time the keeper stopped 9 in 10 of the shots he reached,
// 1.62 goals a match with 18 % goalless draws; at 4, 2.04 goals and 16 % goalless; at 5, 2.38 goals
// and 8 %, but a fifth of those goals went past a keeper standing in the ball's line; with such a
// ball always met, 2.16 goals, 15 % goalless, 33 % draws and 6.6 shots a goal (at 6: 2.14, 12 % and
// 33 %). Over 240 cross-division fixtures the higher division won 53.8 % at 5 and 49.6 % at 6
// (45.8 % over 120 without the reading time). With won headers and shots carried further
// (kShotReachFacing), 3 (at 4 and 5 the goals a shot leave their band). Once a receiver played the
// first-time pass or shot prepared for the ball's arrival, the goals a match fell to 1.97 to 2.06
// over five runs of the check at 3 (13.4 to 13.8 shots, 6.7 to 6.9 shots a goal); at 4, 2.15 goals,
// 12 % goalless, 28 % draws, the higher division 52.5 %, 6.1 shots a goal (at 3 with the shot's
// reach at 17 and 15: 2.23 goals, the higher division 45 %; at 16 and 14: 2.18, 35 %), so 4.
// At 1 the keeper reads the quicker shots of kShotReachFacing 18 soon enough that as many beat
// him as before (4 before, with the shots carried 14 and 12).
// At 1 again with kKeeperReadStep 1 (0 and 2 before: see the goal economy at the head of this
// file), so that the flatter step does not lift the saves above their band. At 2 once blocks and
// headers went behind and missed passes into the own area went long (fewer goals): over fixtures
// 8000..8599 in both modes (1,200 matches) at 1, goals 2.70, goalless 5.5 %, draws 20.9 %, seven
// or more 1.2 %, 7.89 saves and 25.2 % of the shots on target scored (23.7 % on the check's own
// fixtures, below its widened band); at 2, 2.84, 4.6 %, 19.6 %, 2.3 %, 7.49 and 27.2 %. At 1 again
// with kRatingLevelWidth 4, where the check's own fixtures score 24.5 % of the shots on target,
// within their widened band (see the head of this file). At 2 again once lofted passes missed
// (fewer shots, and goals 2.47 at 1: see the head of this file).
inline constexpr runtime::jint kKeeperReadTicks = 2;
// The best keeper (reactionTime 1) reads a shot after kKeeperReadTicks ticks and each level of
// reaction skill below the best adds kKeeperReadStep ticks. At one tick a level (his reading at
// reactionTime + 1, kKeeperReadTicks 2 in this reckoning) a better keeper hardly kept more
// shots out: over 720 fixtures of the check, of the shots on target the keepers of the best
// reaction level let in 15 %, those three levels worse 23 %, and the stronger side (by team
// rating) scored with 19 % of its shots on target, the weaker with 17 %; the higher division won
// 54.0 % of 480 cross-division fixtures (53.8 and 54.2 over two sets of 240). At 0 and 2: 15 %
// against 23 % at three levels worse and 34 % at four, the stronger side 20 % and the weaker 16 %,
// the higher division 55.2 % (53.3 and 57.1), goals 2.42 to 2.40 a match, draws 25.0 to 26.3 %,
// corners 4.17 to 4.18, every band held. At 1 and 2: goals 2.66, the higher division 56.3 % (56.7
// and 55.8), but corners 4.03 (3.94 over the check's own fixtures: fewer shots parried); at 0 and
// 3: 2.81 goals, 59.0 % (58.8 and 59.2), corners 3.66; at 1 and 3: 3.13 goals, 60.0 % (65.0 and
// 55.0), corners 3.24 and 2.6 % goalless draws. A third set of 240 read 58.3 % at one tick a
// level, 63.8 % at 1 and 2, 62.1 % at 0 and 3, 61.3 % at 1 and 3.
// At 0 and 2 the weak keepers were what made one side run away: over fixtures 6000..6599 played
// through (scripts/match-figures.sh), sides rated 60..64 let in 43 % of the shots on target they
// faced and sides rated 90 and more 22 %, and of the 6.8 % of matches with seven goals or more
// nearly all were a side rated 85..94 scoring six to nine from 12 to 18 shots on target against
// one rated 62..65. Capping the reading at 6 ticks (only the weakest keepers read quicker) left
// the goals as they were (3.37 against 3.32 over 78 fixtures), so the whole step matters: at 0
// and 1 over 157 fixtures, goals 3.21 to 2.92 and seven or more 6 to 2, with 30.0 shots and more
// saves (kNormalStyleTempo brings those back).
inline constexpr runtime::jint kKeeperReadStep = 1;
// The ticks a keeper of this reactionTime takes to read a shot.
inline constexpr runtime::jint keeperReadingTicks(const runtime::jint reactionTime) {
    return kKeeperReadTicks + kKeeperReadStep * (reactionTime - 1);
}

// The tempo class (0..2) of a holder whose style instruction is the normal one (1), which the
// ball plan choice's tempo step draws a new dribbler's streak and shift by: 0 a streak of 2 and a
// shift of 2, 1 four and 3, 2 seven and 4 (the instructions "rarely" and "often" keep 0 and 2).
// No rule names the tempo class. At 1 every side played too many shots: 29.3 a match over fixtures
// 6000..6599 played through, with 3.35 goals, 2.2 % goalless, 15.0 % draws and 6.8 % with seven
// or more; at 0, with kKeeperReadStep 1, over the first 55 of them shots 28.2 to 27.2, shots on
// target 10.5 to 9.6 and goals 3.11 to 2.56 (at 0 alone 27.1 shots and 3.02 goals).
inline constexpr runtime::jint kNormalStyleTempo = 0;

// A shot is stopped by an outfield opponent's body only once it has left the striker's foot for
// kBlockAfterTicks ticks, as long as an opponent must wait to collect it: the marker the contact
// step holds 2,048 from the striker stands in the way of every shot's first steps. Calibrated on
// the believability check, where it moves the blocked shots against the goals a shot: at 3, 20 %
// blocked and 11.4 shots a goal; at 2, 27 % and 16.8; at 1, 32 % and 16.1; at 0, 32 % and 15.8
// (goals a match 0.56, 0.39, 0.42 and 0.44 while the goals of attacking play are few).
inline constexpr runtime::jint kBlockAfterTicks = 3;

// A kicked ball an outfield body stops in the blocker's own third (beyond kBlockGlanceThirdX from
// the centre line) while it is on its way to his goal line glances on behind his goal when
// randomRange(0, kBlockGlanceDraw) is below kBlockGlanceChance: at kBlockGlanceFactor 256ths of its
// pace (at most kBlockGlanceSpeedCap a tick), a little in the air, towards a point
// kBlockGlanceBeyond past the goal line and kBlockGlanceWideMin..Max wide of the post on the
// ball's side. Otherwise it rebounds off him as the body's rebound gives it (back the way it came
// at 48/256 of its pace), which kept every block in the field. Five in eight, six once lofted
// passes missed (see the head of this file). Moves the corners (band 8..12).
inline constexpr runtime::jint kBlockGlanceThirdX = 45056;
inline constexpr runtime::jint kBlockGlanceDraw = 7;
inline constexpr runtime::jint kBlockGlanceChance = 6;
inline constexpr runtime::jint kBlockGlanceFactor = 128;
inline constexpr runtime::jint kBlockGlanceSpeedCap = 2560;
inline constexpr runtime::jint kBlockGlanceBeyond = 8192;
inline constexpr runtime::jint kBlockGlanceWideMin = 2048;
inline constexpr runtime::jint kBlockGlanceWideMax = 24576;

// A pass or a cross is stopped by an outfield opponent's body only until it has been off the
// passer's foot for kPassBlockTicks ticks, about the first ten metres of a ground pass: the
// opponents closing the passer down. Farther on the players who go for the ball meet it.
inline constexpr runtime::jint kPassBlockTicks = 12;

// The computer's corner is lofted to the team-mate nearest this point in front of the goal's
// centre, between the penalty spot and the edge of the area. Nearer in, the cross met the taker's
// team-mate standing a few metres out, whose header beat a keeper with no time to start his save:
// with the point 16,384 before the goal line half the corners gave a goal within 250 ticks, at the
// penalty spot (28,672 before it) one in five (the believability check's corner goals, 12 to 22 %
// once shots were blocked by outfield bodies). At 32,768 before the line one corner in sixteen
// (6.2 %, goals a match 0.56 to 0.47, shots a goal 11.4 to 13.4; 6.3 and 8.9 % over the same
// check's fixtures on two other runs of seeds, from fewer than a hundred corners each); at 36,864
// one in twenty (4.9 %). Once players ran at their own speeds over the doubled match and the
// holders carried the ball, the same check gave 11.0 % at 32,768 before the line, 8.8 % at 36,864
// and 6.8 % at 40,960, just inside the area's edge (goals a match 1.62, 1.52 and 1.54); 4.4 % once
// a turn with the ball took four ticks a step.
inline constexpr runtime::jint kCornerTargetX = 94208;

// The receiver of a set piece's ball or a wing ball (choosePassTarget) is searched from
// kPassReceiverBoxX in the team's view to the goal line, the whole width: team-mates within a run
// of the box in front of the goal the ball is played into. No band yet: the match harness's
// cross and set-piece counts will hold it.
inline constexpr runtime::jint kPassReceiverBoxX = 61440;

// Two players colliding: the probes (each point plus a kDuelProbe step along his motion) within
// kDuelReach of each other stop the one whose motion points at the other, set back to a
// screen-proportioned kDuelProbe from him.
inline constexpr runtime::jint kDuelReach = 2304;
inline constexpr runtime::jint kDuelProbe = 2048;

// A holder further than kHolderReach from a ball lower than kHolderReachHeight loses it in open
// play: the carry keeps the ball 1,232 ahead and a header takes it higher, so only a holder who
// has been parted from the ball (set back by a collision, walking off it, a keeper's hold cut
// short) is beyond it. Checked by the believability check's frozen-play test.
inline constexpr runtime::jint kHolderReach = 4096;
// A holder who runs or turns within kCarryReach of the ball keeps it at his feet; one further off
// (but within kHolderReach) draws it back to them over kCarryGatherTicks ticks. Checked by the
// believability check's frozen-play test; it moves the shots and the goals a match.
inline constexpr runtime::jint kCarryReach = 2048;
inline constexpr runtime::jint kCarryGatherTicks = 4;
inline constexpr runtime::jint kHolderReachHeight = 3840;
// A carried ball has no braking of its own (it moves at its carrier's pace); one that nobody
// carries any longer (its carrier stopped, went into a challenge or lost it) slows by this much a
// tick, a slow ground ball's friction. Checked by the holder-play test's longest uncarried roll.
inline constexpr runtime::jint kUncarriedBallFriction = 32;

} // namespace game::match
