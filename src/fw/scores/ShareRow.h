#pragma once

#include <string_view>

namespace flitwen {

class G;
class GameOverLayout;

// The game-over screen's row of Rate and one button for each share service that is available.
class ShareRow {
public:
    explicit ShareRow(GameOverLayout& screen);

    // Asks which services are available, and shows and centres the buttons accordingly.
    void layOut();
    // Showing brings back only the buttons that the last `layOut` found available.
    void setVisible(bool visible);

    // Opens the service's composer. All shares carry one picture until `captured` is cleared.
    void share(std::string_view service, std::string_view messageType, int score);

    bool captured = false;

private:
    bool isOffered(std::string_view service) const;
    void captureOnce();

    G& g;
    GameOverLayout& layout;
    const double btnShareMargin;
    bool btnFacebookVisible = false;
    bool btnTwitterVisible = false;
    bool btnWeiboVisible = false;
};

}  // namespace flitwen
