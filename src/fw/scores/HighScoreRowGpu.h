#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/LeaderboardRecords.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "zel/gpu/display/GpuGameSprite.h"

namespace flitwen {

// One row of the scores list: rank, name and points, highlighted when it is the player's own.
class HighScoreRowGpu : public zel::GpuGameSprite {
public:
    // All rows share the one `highlight`; it lies behind the own row that was drawn last.
    HighScoreRowGpu(gpu::TextFieldPtr rank, gpu::TextFieldPtr alias, gpu::TextFieldPtr points,
                    gpu::ImagePtr highlight);

    static int parseRank(const LeaderboardScore& record) { return record.rank; }
    static const std::optional<std::string>& parseID(const LeaderboardScore& record) {
        return record.guid;
    }
    static const std::string& parseAlias(const LeaderboardScore& record) { return record.nickname; }
    static int parseValue(const LeaderboardScore& record) { return record.points; }
    static std::string parseToString(const LeaderboardScore& record);
    // The nickname as the row shows it: its `platform::visibleLine`, cut to what the column can
    // show, without emoji, and followed by one space. A name of nothing visible shows as the
    // empty name does, a lone space.
    static std::string shownName(std::string_view nickname);

    HighScoreRowGpu& init(int place, const LeaderboardScore& record);
    // True when the row was drawn; a new nickname alone is no reason to.
    bool updateScore(const LeaderboardScore& record);
    bool isLocalPlayer() const;

    const gpu::TextFieldPtr tbxRank;
    const gpu::TextFieldPtr tbxName;
    const gpu::TextFieldPtr tbxScore;

    // What is drawn.
    std::optional<LeaderboardScore> score;
    int lastRank = 0;
    std::optional<std::string> lastID;
    std::string lastAlias;
    int lastValue = 0;
    // Neighbours differ by one, so their colours alternate.
    int idx = 0;

private:
    void drawOwnership();

    gpu::ImagePtr selfBack;
};

}  // namespace flitwen
