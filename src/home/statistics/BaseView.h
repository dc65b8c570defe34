#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/QuestionAnswer.h"

/// One block of figures on the statistics window or a result pop-up. It is first told what to show by one `Init`,
/// then fills itself over several frames while its spinner turns.
class BaseView : public Component {
public:
    virtual void Init() {}
    virtual void Init(int /*lesson*/) {}
    virtual Routine UpdateInfo();

    void ShowLoader();
    void HideLoader();

protected:
    virtual void LoaderShowed() {}
    virtual void LoaderHided() {}

    /// How a load begins: a frame for the window to be drawn, then one for the spinner.
    Routine beginLoad();
    /// How it ends: the spinner stays a moment longer, so that it does not merely flicker.
    Routine endLoad();

    Node loader{this, "loader", Presence::Optional};
    Label title{this, "title", Presence::Optional};
};

/// A view that is handed the answers of an exam instead of reading the database.
class BaseViewExternakData : public BaseView {
public:
    using BaseView::Init;
    virtual void Init(int /*lesson*/, const std::vector<QuestionAnswer>& /*answers*/) {}
};

/// Tells every view what to show, then has `host` run their loads side by side.
template <class View, class... Subject>
void loadViews(Owner& host, const std::vector<Ref<View>>& views, const Subject&... subject)
{
    for (const Ref<View>& view : views)
        view->Init(subject...);
    for (const Ref<View>& view : views)
        host.startRoutine(view->UpdateInfo());
}
