#pragma once

#include "engine/ui/Controls.h"

/// One category with the learner's progress in it. A tap shows its words.
class CategoryListElem : public Component {
public:
    void setCategoryId(const QString& id);
    void clicked();

private:
    Button body{this, "body", &CategoryListElem::clicked};
    Image picture{this, "picture"};
    Label catName{this, "catName"};
    Label wordCount{this, "wordCount"};
    Label progressLabel{this, "progressLabel"};
    Image progressFiller{this, "progressFiller"};
    QString category;
};
