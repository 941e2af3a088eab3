// "QUILLMARK 2004 - INTERNET SETTINGS": the program updates and the web
// site, each a large button on a coloured panel. Goes away as soon as it
// loses activation.
#pragma once

#include <QWidget>

namespace qm::ui {

class DocumentsDesk;

class InternetSettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit InternetSettingsWindow(DocumentsDesk& desk);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* Panel(const QColor& colour, const QString& caption, const char* objectName);

    DocumentsDesk& desk_;
};

}  // namespace qm::ui
