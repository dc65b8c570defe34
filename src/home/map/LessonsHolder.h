#pragma once

#include "home/map/buttons/IMapButton.h"

/// The buttons of one page of a map, in layout order.
class LessonsHolder : public Component {
public:
    /// Empty when the page does not show that lesson.
    Ref<IMapButton> findLesson(int lesson) const;

    Children<IMapButton> btns{this};
    /// On the small map, the gap that is left for the question about the app.
    Node offerPlaceHolderRT{this, "offerPlaceHolder", Presence::Optional};
};
