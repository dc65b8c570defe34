/*
 * Declares the console's panel, its controls and the handler behind each button. Most buttons are
 * tied to their handler where the field is declared, so adding one takes a field here and a method
 * in the source file. Opening and closing only switch the panel on and off, and the console object
 * itself stays.
 */
#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "engine/ui/Controls.h"

namespace Quorvin {

/// The developer console of test devices: a tab at the screen's edge opens the log, with buttons for trying out ads,
/// notifications and sharing.
class ConsoleHelpers : public SingletoneBehaviour<ConsoleHelpers> {
public:
    /// Other devices get no console at all.
    static void Init();

    // Asks the panel itself, so there is no separate flag to keep in step with open and close.
    bool isOpen() const { return panel.isActiveInScene(); }
    void close() { panel.setActive(false); }

private:
    void Awake() override;
    void open() { panel.setActive(true); }

    void LoadOrlanAd_OnClick(const QString& adId);
    void ShowAdInspector_OnClick();
    void ShowRewarded_OnClick();
    void ShowInter_OnClick();
    void MakeLogFileAndShare_OnClick();
    void ShareDB_OnClick();
    void RequestAuthorization_OnClick();
    void resetPreferences();
    void GetTestDeviceId();

    Node panel{this, "consolePanel"};
    // Read only when the load button is clicked.
    InputField adIdField{this, "adId"};
    Button btnShowConsole{this, "btnShowConsole", &ConsoleHelpers::open};
    Button backButton{this, "backButton", &ConsoleHelpers::close};
    // The one button without a handler here: Awake gives it one that passes on the text of
    // adIdField.
    Button loadAdButton{this, "loadAd"};
    Button inspectorButton{this, "adInspector", &ConsoleHelpers::ShowAdInspector_OnClick};
    Button rewardedButton{this, "showRewarded", &ConsoleHelpers::ShowRewarded_OnClick};
    Button interstitialButton{this, "showInterstitial", &ConsoleHelpers::ShowInter_OnClick};
    Button shareLogButton{this, "shareLog", &ConsoleHelpers::MakeLogFileAndShare_OnClick};
    Button shareDatabaseButton{this, "shareDatabase", &ConsoleHelpers::ShareDB_OnClick};
    Button authorizationButton{this, "requestAuthorization", &ConsoleHelpers::RequestAuthorization_OnClick};
    Button resetButton{this, "resetPreferences", &ConsoleHelpers::resetPreferences};
    Button deviceIdButton{this, "deviceId", &ConsoleHelpers::GetTestDeviceId};
};

} // namespace Quorvin
