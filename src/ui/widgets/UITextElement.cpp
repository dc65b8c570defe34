/*
 * Text goes from the key through localizedText, which subclasses override, to setLocal, which
 * remembers what it wrote. When the language changes, localize compares the label with that memory
 * before writing again.
 */
#include "ui/widgets/UITextElement.h"

#include "app/base/CommandDispatcher.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(UITextElement);
REGISTER_COMPONENT(LabelLocalizerParam);

void UITextElement::setLocKey(const QString& key)
{
    localizeKey = key;
    setLocal();
}

void UITextElement::localize()
{
    if (GetText() == _written)
        setLocal();
}

QString UITextElement::localizedText() const
{
    return ::localize(localizeKey);
}

void UITextElement::Awake()
{
    setLocal();
    CommandDispatcher::Bind(Localization::LOCAL_UPDATED, this, [this](const Command&) { localize(); });
}

void UITextElement::setLocal()
{
    // With no key and no upper-casing, the label keeps its own text.
    if (localizeKey.isEmpty() && !setUpper)
        return;
    const QString text = localizeKey.isEmpty() ? GetText() : localizedText();
    _written = setUpper ? text.toUpper() : text;
    _label.setText(rich(_written));
}

QString LabelLocalizerParam::localizedText() const
{
    // The parameter goes in before setLocal upper-cases the text, so it is upper-cased too.
    return formatText(UITextElement::localizedText(), node().get("param").toString());
}
