#include "support/gui/FileDialogDriver.h"

#include "framework/gui/FileDialog.h"

#include <QTimer>

#include <memory>

namespace movarn::test {

void on_next_file_dialog(std::function<void(fw::FileDialog& dialog)> action)
{
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        fw::FileDialog* dialog = fw::FileDialog::Current();
        if (!dialog || !dialog->Listed())
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
        if (dialog->IsOpen())
            dialog->Cancel();
    });
    poll->start();
}

}
