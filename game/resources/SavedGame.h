// The saved game: the main store with the 5,736-byte game record, and the pass that saves or
// loads every store of the game in one direction. Each store routine catches the record-store
// failures it meets, logs them and lets the game go on; the store is closed and the record
// buffer dropped on every path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/RecordStore.h"
#include "runtime/JavaTypes.h"

namespace game::resources {

using runtime::jboolean;
using runtime::jint;

// A load first checks every store of the saved career and changes nothing when one is missing,
// of the wrong length, holds values that cannot be (the main record's and the team records'
// checks) or the save was made with other game data: it returns false, lastSaveProblem names the
// store and what is wrong, and the career is kept until a new one sets it aside. With no saved
// career at all it reads and writes nothing and returns true.
// Saves (save set) or loads every store, in this order: the composite record, the state record,
// the game record, the team bytes, the tables of 4,608, 1,110 and 6,342 bytes, the manager
// profile, the team records, the club plan, the player records, the triplets, the inbox, the
// transfer table and the upgrades (SavedUpgrades.h). A load first marks the season's fixtures as not
// generated, and afterwards gives the user's match team the saved tactics and formation, lays the team out
// again, and builds the month's fixture list (the fixtures are generated again then). The stores are written
// (or read) in one record-store transaction: true when every store was written and the whole save committed;
// when one fails, none of them is changed.
bool saveOrLoadGame(jboolean save);
// The bytes saveOrLoadGame(1) would write, every store's record in its order, taken without
// writing any store. What a save packs into the statics on its way is packed here too.
std::vector<std::uint8_t> savedGameBytes();
// The main store. Saving packs the statics into record 1 (adding it when the store has none).
// Loading reads record 1 into the statics; a missing one is made from the new-game set-up on a
// first start and in a new career's last step, and is otherwise damage of the saved career
// beside it: nothing is written, the player is told (saveProblem) and the career is kept. A record of another
// size, or one whose values would index outside their tables, is kept as it is and not loaded (logged). False
// when the store failed or was not loaded.
bool saveOrLoadGameRecord(jboolean save);
// Saves after a game day as autoSaveMode asks: 0 always, 1 on odd match days, 2 on day 7 of the
// week, 3 never.
void autoSave();

// Why the last load could not read the saved career: "part: what is wrong" when it is damaged (the
// part a store, or the saved career's file), the reason alone when it cannot be read now; empty
// after a good one.
const std::string& lastSaveProblem();
// What the last load that failed met: kSaveProblemCareerDamaged, or kSaveProblemCareerUnreadable
// when the career could not be read now (a lock, a full disk, permissions, an error of the disk);
// such a career is kept and offered again, and a new career never sets it aside.
jint lastLoadProblem();
// The new career's first step: a saved career that is damaged (found by the last load, or checked
// now) is set aside (its database renamed with the date), so nothing of it is overwritten and the
// new career saves into a new file. Nothing otherwise. From then on a missing main record is the
// new career's, made by its last step.
void setDamagedCareerAside();

// A new career's writes outside saveOrLoadGame (its first records, its start) as one
// transaction that commits when it ends (nested ones join the outermost): when it does not, or a
// store could not be opened meanwhile, the player is told why through saveProblem, as after a
// failed save.
class CareerWrite {
public:
    CareerWrite() : problemsBefore(profile::recordStoreProblemCount()) {}
    ~CareerWrite();
    CareerWrite(const CareerWrite&) = delete;
    CareerWrite& operator=(const CareerWrite&) = delete;

private:
    std::uint64_t problemsBefore; // the record stores' failures before it began
    profile::RecordStoreTransaction transaction;
};

// A new career's first step, before any store is read: a damaged saved career is set aside (as
// setDamagedCareerAside does), any other has every store but the settings' removed, so nothing of
// it reaches the new career; the folder then holds what a first start leaves (the first record
// the title's read writes, from the main record's statics as the run started, which are put back).
// A folder that holds only this run's first start is left as it is, and so is a career that cannot
// be read now.
void clearFolderForNewCareer();

// Why the last save failed, kept in saveProblem until the player has been told: a save that fails
// sets it, one that succeeds clears it.
enum SaveProblem : jint {
    kSaveProblemNone = 0,
    kSaveProblemDiskFull,
    kSaveProblemReadOnly,
    kSaveProblemDamaged,
    kSaveProblemOther,
    kSaveProblemCareerDamaged,    // a load found the saved career damaged (lastSaveProblem)
    kSaveProblemCareerUnreadable, // a load could not read the saved career now (lastSaveProblem)
    kSaveProblemBusy,             // another program holds the saved data locked
    kSaveProblemSavedWithError,   // saved, though the disk reported an error on the way
};
// The player's message for a save problem (the game's texts have none: fixed English).
std::string saveProblemText(jint problem);

} // namespace game::resources
