#pragma once

#include "app/base/CommandDispatcher.h"
#include "engine/ui/Controls.h"

struct CategoryProgress;

/// The home screen's pair of buttons: the current category, and all of them.
class WordCategoryes : public Component {
public:
    void currentCategoryClicked();
    void allCategoryesClicked();

private:
    Button current{this, "currentCategory", &WordCategoryes::currentCategoryClicked};
    Button all{this, "allCategoryes", &WordCategoryes::allCategoryesClicked};
};

/// What the two buttons share: a name over a progress that stays up to date while they are enabled.
class CategoryBtn : public Component {
protected:
    virtual void refresh() = 0;
    void show(const QString& name, const CategoryProgress& progress);

private:
    void OnEnable() override;
    void OnDisable() override;

    Label categoryLabel{this, "categoryLabel"};
    Label progressLabel{this, "progressLabel"};
    Label allWordsLabel{this, "allWordsLabel"};
    Image progressFiller{this, "progressFiller"};
    std::vector<CommandBind> _binds;
};

/// Shows the category that the lists were last filled from.
class CurrentCategoryBtn : public CategoryBtn {
private:
    void refresh() override;

    Image picture{this, "picture"};
};

/// Shows the progress over all course words.
class AllCategoryesBtn : public CategoryBtn {
private:
    void refresh() override;
};
