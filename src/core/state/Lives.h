#pragma once

/// What a lives counter shows.
struct LivesCountdown {
    /// `Ending`: the unlimited period ran out on this tick, and the counter keeps what it shows until the next.
    enum class Kind { Full, Recovering, Unlimited, Ending };

    Kind kind;
    int lives;
    int secondsLeft; ///< Until the next life or the end of the unlimited period; 0 when full or ending.
};

/// Lives, their recovery over time, and unlimited periods.
class Lives {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kSecondsPerLife = 1800;

    /// Credits the lives recovered so far and tells whether a level may start. It never ends an unlimited period.
    bool UpdateAndCheckHealth();
    /// The tick of every lives countdown: ends an expired unlimited period, follows a clock that went back and
    /// credits recovered lives. The period's end restarts the recovery in memory only: the grant had filled the lives,
    /// and the first life taken from a full set stores its own start.
    LivesCountdown TickLives();
    void GrantUnlimitedHealth(int seconds);
    /// Takes one life, after crediting those recovered. Taken from a full set, it starts the recovery.
    void SpendLife();

    void SaveCurrentHealth(int lives);
    void SaveHealthRecoverTime(int time);
    /// Flag 1 also refills the lives.
    void SaveUseUliimitedHealth(int flag);
    void SaveUnlimitedHealthLastTime(int seconds);
    void SaveUlimitedHealthStartTime(int time);

    int m_nHealth = kMaxLives;
    int m_nHealthRecoverTime = 0;
    int m_nUseUnlimitedHealth = 0;
    int m_nUnlimitedHealthLastTime = 120; ///< The period's length in seconds.
    int m_nUnlimitedHealthStartTime = 0;
    bool m_bUnlimitedHealthOn = false; ///< This attempt began during an unlimited period and costs no life.

private:
    void RecoverLives();
};
