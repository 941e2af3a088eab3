// "QUILLMARK 2004 - INTERNET SETTINGS": the program updates and the web
// site, each a large button on a coloured panel. Goes away as soon as it
// loses activation.
#pragma once

#include <QWidget>

#include <functional>

namespace qm::ui {

class DocumentsDesk;

class InternetSettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit InternetSettingsWindow(DocumentsDesk& desk);

protected:
    bool event(QEvent* event) override;

private:
    // A coloured panel holding one large button that runs `clicked`.
    QWidget* Panel(const QColor& colour, const QString& caption, const char* objectName,
                   const std::function<void()>& clicked);

    DocumentsDesk& desk_;
};

}  // namespace qm::ui
