#pragma once

#include "ui/Popup.h"

/// Uploads the learner's progress and shows the code under which another device can fetch it.
class UploadSavePopup : public Popup {
public:
    static Ref<UploadSavePopup> push();

    void uploadClick();

private:
    void Start() override;
    void OnDestroy() override;
    void showCode(const QString& code);

    Label title{this, "title"};
    Label info{this, "info"};
    Button uploadButton{this, "uploadButton", &UploadSavePopup::uploadClick};
    Label btnLabel = uploadButton.label();
    Node codeBox{this, "codeBox"};
    Label codeLabel{this, "codeLabel"};
    Button closeButton{this, "closeButton", &UploadSavePopup::backClicked};
    bool isUploading = false;
};
