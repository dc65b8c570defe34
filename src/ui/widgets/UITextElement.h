#pragma once

#include "engine/ui/Controls.h"

/// Behind the `Caption` piece: a label that shows the text of its `localizeKey` and follows changes of language.
/// Once code gives the label another text, that text stays.
class UITextElement : public Component {
public:
    void setLocKey(const QString& key);
    void localize();
    QString GetText() const { return _label.text(); }

protected:
    virtual QString localizedText() const;

private:
    void Awake() override;
    void setLocal();

    Label _label{node()};
    QString localizeKey = node().get("localizeKey").toString();
    bool setUpper = node().get("setUpper").toBool();
    QString _written;
};

/// A caption whose text has a placeholder for the template's `param`.
class LabelLocalizerParam : public UITextElement {
private:
    QString localizedText() const override;
};
