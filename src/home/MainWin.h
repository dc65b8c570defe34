#pragma once

#include "ui/ProgressGetter.h"
#include "ui/Window.h"

class MainWinContaner;
class MapBottomPanel;
class MapTopPanel;

/// The home window, at the bottom of the stack: a course map between two bars. It also asks the first-run questions.
class MainWin : public Window {
public:
    static constexpr auto BIG_MAP_TYPE = "big_map";
    static constexpr auto SMALL_MAP_TYPE = "small_map";

    MainWin();

    /// The templates of what one tap on the map or its bars opens.
    static QStringList templatesOneTapAway();

    /// Builds the map over several frames. It stays hidden until `Initialize`.
    Routine CreateMap(ProgressGetter progress);
    void Initialize();
    /// Switches between the big map and the small one.
    void changeMap();
    void setJustStarteed() { isJustStarted = true; }

    void active() override;
    void esqapeClicked() override;

    // Centres on the canvas.
    Vec2 getLessonBtnPos(int lesson) const;
    Vec2 getFirstOnMapLessonBtnPos() const;
    Vec2 getLessonBtnSize() const;

    Ref<MainWinContaner> mainWinContaner;
    /// From the launch or a regain of focus to the end of the next activation.
    bool isJustStarted = true;

private:
    void setLocal() override;
    Routine createMapBtns(ProgressGetter progress);
    Routine _changeMap();
    void offerCourseChoice();
    void offerLanguageChoice();
    void offerStartTutorial();
    void offerRateMe();
    bool isOnTop() const;

    Node mapArea{this, "mapArea"};
    Button changeMapBtn{this, "changeMapButton", &MainWin::changeMap};
    Ref<MapTopPanel> mapTopPanel;
    Ref<MapBottomPanel> mapBottomPanel;
    bool mapCreated = false;
};
