#pragma once

#include "engine/ui/Controls.h"

class MapElementInfo;
struct ChallengesInfo;

/// One hexagon of the duel board.
class PvpMapElement : public Component {
public:
    /// Places and paints the cell on a board that is `zoom` times its basic size.
    void setState(const ChallengesInfo& challenge, const MapElementInfo& mei, double zoom);

private:
    void click();
    void paintSecondRing(const ChallengesInfo& challenge, const MapElementInfo& mei);

    Button btn{this, "cellButton", &PvpMapElement::click};
    /// The hexagon, in its owner's colour.
    Image circle{this, "hexagon"};
    /// Marks an attack, or fills with the hits that a tower has taken.
    Image secondCirkle{this, "secondRing"};
    Node towerLogo{this, "towerLogo"};
    Image gameTypeIcon{this, "gameTypeIcon"};
    Label label{this, "price"};
    int _servId = 0;
    int _i = 0;
    int _j = 0;
};
