/*
 * Joins the feature classes of core/state/ into one object by inheritance, so a caller reaches
 * their fields and setters through GameStatus() without knowing which feature holds them. The
 * features share one scope here: a member name that two of them declare is ambiguous when used
 * through this class, so a new field needs a name that no other base has. The bases are
 * constructed in the order listed, which matters to a feature whose constructor would read
 * another.
 */
#pragma once

#include "base/Singleton.h"
#include "core/state/Account.h"
#include "core/state/CashAccount.h"
#include "core/state/DailyRewards.h"
#include "core/state/Failures.h"
#include "core/state/GameClock.h"
#include "core/state/GardenAllowances.h"
#include "core/state/GardenState.h"
#include "core/state/Honours.h"
#include "core/state/LightSkyState.h"
#include "core/state/Lives.h"
#include "core/state/MailState.h"
#include "core/state/MapStages.h"
#include "core/state/Offers.h"
#include "core/state/OnceFlags.h"
#include "core/state/OnlineParameters.h"
#include "core/state/PiggyBank.h"
#include "core/state/Preferences.h"
#include "core/state/RedEnvelopes.h"
#include "core/state/Resources.h"
#include "core/state/SaveChecksum.h"
#include "core/state/Session.h"
#include "core/state/SkyArenaState.h"
#include "core/state/StageProgress.h"
#include "core/state/StarBoxes.h"
#include "core/state/Statistics.h"
#include "core/state/StoryTasks.h"
#include "core/state/TurntableState.h"
#include "core/state/Videos.h"
#include "core/state/Wallet.h"

/// The player's whole live state, assembled from one class for each feature in core/state/.
///
/// Screens may read its fields, but change saved ones only through the setters, which write the save at once.
class CGameStatusMgr : public Singleton<CGameStatusMgr>,
                       public Account,
                       public CashAccount,
                       public DailyRewards,
                       public Failures,
                       public GameClock,
                       public GardenAllowances,
                       public GardenState,
                       public Honours,
                       public LightSkyState,
                       public Lives,
                       public MailState,
                       public MapStages,
                       public Offers,
                       public OnceFlags,
                       public OnlineParameters,
                       public PiggyBank,
                       public Preferences,
                       public RedEnvelopes,
                       public Resources,
                       public SaveChecksum,
                       public Session,
                       public SkyArenaState,
                       public StageProgress,
                       public StarBoxes,
                       public Statistics,
                       public StoryTasks,
                       public TurntableState,
                       public Videos,
                       public Wallet {
public:
    // Runs after the constructors of all the bases, so the times it sets replace their own
    // starting values. It also reseeds the shared random generator from the local clock.
    CGameStatusMgr();
};

// The short way to the shared object. It gives a reference, so a setter called on the result acts
// on the one live state.
inline CGameStatusMgr& GameStatus()
{
    return *CGameStatusMgr::instance();
}
