#include "framework/gui/FileDialog.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/ExceptionGuard.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTreeView>

#include <optional>

namespace fw::backend {

namespace {

FileDialog* g_current = nullptr;

QString to_q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Greys the items the dialog's owner refuses: not enabled, not selectable,
// so they can be neither chosen nor entered.
class EnabledItemsProxy final : public QSortFilterProxyModel {
public:
    explicit EnabledItemsProxy(const FileDialog& owner, QObject* parent) : QSortFilterProxyModel(parent), m_owner(owner) { }

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
        if (index.isValid() && !enabled(mapToSource(index)))
            flags &= ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return flags;
    }

    // Folders first, then names in the desktop's order, letter case ignored
    // and numbers by value, as the file system model sorts them itself.
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || left.column() != 0)
            return QSortFilterProxyModel::lessThan(left, right);
        const bool left_folder = files->isDir(left);
        if (left_folder != files->isDir(right))
            return left_folder;
        return m_collator.compare(files->fileName(left), files->fileName(right)) < 0;
    }

    [[nodiscard]] bool enabled(const QModelIndex& source) const
    {
        if (!m_owner.item_enabled)
            return true;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const FolderItem item(from_qt_file_name(files->filePath(source)));
        bool answer = false;
        // Asked from the toolkit's painting: an error greys the item and
        // goes to the application, never through the toolkit.
        guarded([&] { answer = m_owner.item_enabled(item); });
        return answer;
    }

private:
    const FileDialog& m_owner;
    QCollator m_collator { collator() };

    static QCollator collator()
    {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        return made;
    }
};

}

// Qt's own dialog, not the desktop portal's: the portal cannot choose files
// and folders together nor ask about each item.
class FileDialogWidget final : public QFileDialog {
public:
    explicit FileDialogWidget(FileDialog& owner) : m_owner(owner)
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setWindowModality(Qt::ApplicationModal);
        m_proxy = new EnabledItemsProxy(owner, this);
        setProxyModel(m_proxy);
        if (auto* files = file_system_model()) {
            connect(files, &QFileSystemModel::directoryLoaded, this,
                [this](const QString& path) { m_loaded.insert(QDir(path).absolutePath()); });
        }
        resize(kWidth, kHeight);
        arrange_views();
        // The dialog names its button after what a selected folder would
        // do without the custom accept (enter it); the label stays ours.
        if (QListView* view = list_view()) {
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { keep_action_label(); },
                Qt::QueuedConnection);
        }
        m_prompt = new QLabel(this);
        m_prompt->setWordWrap(true);
        m_prompt->hide();
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_prompt, grid->rowCount(), 0, 1, -1);
    }

    void configure()
    {
        const FileDialog& o = m_owner;
        setWindowTitle(o.title.empty() ? QStringLiteral("Open") : to_q(o.title));
        setFileMode(o.multiple_selection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        m_action_label = o.action_label.empty() ? QStringLiteral("&Open") : to_q(o.action_label);
        setLabelText(QFileDialog::Accept, m_action_label);
        setLabelText(QFileDialog::Reject, o.cancel_label.empty() ? QStringLiteral("Cancel") : to_q(o.cancel_label));
        setOption(QFileDialog::DontResolveSymlinks, !o.resolve_links);
        QDir::Filters filters = QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot;
        if (o.show_hidden)
            filters |= QDir::Hidden;
        setFilter(filters);
        m_prompt->setText(to_q(o.prompt));
        m_prompt->setVisible(!o.prompt.empty());
        keep_action_label();
        if (o.initial_folder && o.initial_folder->Directory())
            setDirectory(to_qt_file_name(o.initial_folder->NativePath()));
        m_proxy->invalidate();
    }

    void keep_action_label()
    {
        if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            if (QPushButton* action = buttons->button(QDialogButtonBox::Open)) {
                action->setText(m_action_label);
                action->setMinimumWidth(action->sizeHint().width());
            }
        }
    }

    // Names take the room the details leave; the places list is wide
    // enough for its names.
    void arrange_views()
    {
        if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter")))
            splitter->setSizes({ kPlacesWidth, kWidth - kPlacesWidth });
    }

    [[nodiscard]] QFileSystemModel* file_system_model() const { return qobject_cast<QFileSystemModel*>(m_proxy->sourceModel()); }
    [[nodiscard]] QListView* list_view() const { return findChild<QListView*>(QStringLiteral("listView")); }
    [[nodiscard]] QLineEdit* name_field() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // The item the name field names: a path of its own, or a name in the
    // current folder ("~" is the home folder). None when the field is
    // empty or holds the quoted names of a selection.
    [[nodiscard]] std::optional<FolderItem> typed_item() const
    {
        const QLineEdit* field = name_field();
        if (!field)
            return std::nullopt;
        QString text = field->text().trimmed();
        if (text.isEmpty() || text.startsWith(u'"'))
            return std::nullopt;
        if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/")))
            text = QDir::homePath() + text.mid(1);
        return FolderItem(from_qt_file_name(QDir::cleanPath(directory().absoluteFilePath(text))));
    }

    // Whether the owner lets the item be chosen.
    [[nodiscard]] bool allowed(const FolderItem& item) const
    {
        if (!item.Exists())
            return false;
        if (!m_owner.item_enabled)
            return true;
        bool answer = false;
        guarded([&] { answer = m_owner.item_enabled(item); });
        return answer;
    }
    [[nodiscard]] bool listed() const { return m_loaded.contains(directory().absolutePath()); }

    // The proxy index of an item of the current folder; invalid when not listed.
    [[nodiscard]] QModelIndex index_of(const FolderItem& item) const
    {
        QListView* view = list_view();
        QFileSystemModel* files = file_system_model();
        if (!view || !files)
            return {};
        const QModelIndex source = files->index(to_qt_file_name(item.NativePath()));
        const QModelIndex index = m_proxy->mapFromSource(source);
        return index.isValid() && index.parent() == view->rootIndex() ? index : QModelIndex();
    }

    [[nodiscard]] std::vector<FileDialogEntry> entries() const
    {
        std::vector<FileDialogEntry> shown;
        QListView* view = list_view();
        QFileSystemModel* files = file_system_model();
        if (!view || !files)
            return shown;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < m_proxy->rowCount(root); ++row) {
            const QModelIndex index = m_proxy->index(row, 0, root);
            const QModelIndex source = m_proxy->mapToSource(index);
            shown.push_back({ from_qt_file_name(files->fileName(source)), files->isDir(source),
                (m_proxy->flags(index) & Qt::ItemIsEnabled) != 0 });
        }
        return shown;
    }

    bool select(const std::vector<FolderItem>& items)
    {
        QListView* view = list_view();
        if (!view)
            return false;
        QItemSelectionModel* selection = view->selectionModel();
        selection->clearSelection();
        for (const FolderItem& item : items) {
            const QModelIndex index = index_of(item);
            if (!index.isValid() || !(m_proxy->flags(index) & Qt::ItemIsEnabled)) {
                selection->clearSelection();
                return false;
            }
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
        return true;
    }

    // Chooses what is selected, folders as well as files; without a
    // selection, what the dialog would open itself. Nothing chosen keeps the
    // dialog open.
    void accept() override
    {
        // Return in the name field goes into a typed folder, as in the
        // toolkit's own dialog; the action button (which takes the keys
        // when clicked) chooses it instead.
        const bool from_name_field = !m_as_button && name_field() && focusWidget() == name_field();
        const std::optional<FolderItem> typed = typed_item();
        if (from_name_field && typed && typed->Directory()) {
            if (allowed(*typed)) {
                setDirectory(to_qt_file_name(typed->NativePath()));
                name_field()->clear();
            }
            return;
        }
        std::vector<FolderItem> chosen;
        QListView* view = list_view();
        QFileSystemModel* files = file_system_model();
        // Return in the name field chooses what it names, else the list's
        // selection; the button the selection, else what is typed.
        if (from_name_field && typed && allowed(*typed))
            chosen.push_back(*typed);
        if (view && files && chosen.empty()) {
            for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
                if (m_proxy->flags(index) & Qt::ItemIsEnabled)
                    chosen.emplace_back(from_qt_file_name(files->filePath(m_proxy->mapToSource(index))));
            }
        }
        if (chosen.empty() && typed && allowed(*typed))
            chosen.push_back(*typed);
        if (chosen.empty())
            return;
        if (!m_owner.multiple_selection)
            chosen.erase(chosen.begin() + 1, chosen.end());
        m_owner.finished(std::move(chosen));
        QDialog::accept();
    }

    // As the action button: chooses what is selected or typed, whichever
    // control has the keys.
    void accept_as_button()
    {
        m_as_button = true;
        accept();
        m_as_button = false;
    }

    void reject() override
    {
        m_owner.finished({});
        QDialog::reject();
    }

private:
    FileDialog& m_owner;
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 480;
    static constexpr int kPlacesWidth = 170;
    EnabledItemsProxy* m_proxy { nullptr };
    QString m_action_label;
    QLabel* m_prompt { nullptr };
    // The accept is the action button's, asked for by the program.
    bool m_as_button { false };
    // The folders whose listing has been read.
    QSet<QString> m_loaded;
};

}

namespace fw {

FileDialog::FileDialog() = default;

FileDialog::~FileDialog()
{
    if (backend::g_current == this)
        backend::g_current = nullptr;
}

std::vector<FolderItem> FileDialog::ShowModal()
{
    // A thread may not run a nested event loop.
    if (in_thread())
        throw RuntimeException(0, "a file dialog opens on the main context only");
    Open();
    m_widget->exec();
    return m_results;
}

void FileDialog::Open()
{
    if (!m_widget)
        m_widget = std::make_unique<backend::FileDialogWidget>(*this);
    m_results.clear();
    m_widget->configure();
    m_widget->show();
    backend::g_current = this;
}

bool FileDialog::IsOpen() const
{
    return m_widget && m_widget->isVisible();
}

std::optional<FolderItem> FileDialog::CurrentFolder() const
{
    if (!m_widget)
        return std::nullopt;
    return FolderItem(backend::from_qt_file_name(m_widget->directory().absolutePath()));
}

void FileDialog::GoTo(const FolderItem& folder)
{
    if (m_widget && folder.Directory())
        m_widget->setDirectory(backend::to_qt_file_name(folder.NativePath()));
}

bool FileDialog::Listed() const
{
    return m_widget && m_widget->listed();
}

std::vector<FileDialogEntry> FileDialog::Entries() const
{
    return m_widget ? m_widget->entries() : std::vector<FileDialogEntry> {};
}

bool FileDialog::Select(const std::vector<FolderItem>& items)
{
    return m_widget && m_widget->select(items);
}

void FileDialog::Accept()
{
    if (IsOpen())
        m_widget->accept_as_button();
}

void FileDialog::Cancel()
{
    if (IsOpen())
        m_widget->reject();
}

Picture FileDialog::Capture() const
{
    if (!m_widget)
        return Picture();
    return backend::PictureAccess::make(m_widget->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

FileDialog* FileDialog::Current()
{
    return backend::g_current;
}

void FileDialog::finished(std::vector<FolderItem> chosen)
{
    m_results = std::move(chosen);
    if (backend::g_current == this)
        backend::g_current = nullptr;
}

}
