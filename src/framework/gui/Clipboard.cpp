#include "framework/gui/Clipboard.h"

#include "framework/gui/backend/QtConvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace fw {

bool Clipboard::TextAvailable() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

std::string Clipboard::Text() const
{
    return backend::from_qstring(QGuiApplication::clipboard()->text());
}

void Clipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(backend::to_qstring(text));
}

}
