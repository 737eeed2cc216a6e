#include "ui/kit/Dateilisten.h"

#include "core/record/Pfade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int PfadRolle = Qt::UserRole;
constexpr int TiefeRolle = Qt::UserRole + 1;
constexpr int EinzugProStufe = 12;

// Draws each directory entry indented by its depth, as a tree without branches.
class EinzugDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem verschoben(option);
        verschoben.rect.adjust(index.data(TiefeRolle).toInt() * EinzugProStufe, 0, 0, 0);
        QStyledItemDelegate::paint(maler, verschoben, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        groesse.rwidth() += index.data(TiefeRolle).toInt() * EinzugProStufe;
        return groesse;
    }
};

// What a screen reader learns of the drive list. The toolkit names a closed list box on this
// system by its current entry ("/"), so its own name never reaches the reader: here the name is
// the list's name, the value the chosen drive, and the one action opens the list.
class LaufwerkZugang final : public QAccessibleWidget {
public:
    explicit LaufwerkZugang(Laufwerksliste* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    QString text(QAccessible::Text art) const override {
        const auto* liste = static_cast<const Laufwerksliste*>(widget());
        if (art == QAccessible::Value)
            return liste->currentText();
        return QAccessibleWidget::text(art);
    }

    QStringList actionNames() const override { return {showMenuAction()}; }

    void doAction(const QString& aktion) override {
        if (aktion == showMenuAction() || aktion == pressAction())
            static_cast<Laufwerksliste*>(widget())->showPopup();
    }
};

QAccessibleInterface* LaufwerkZugangFabrik(const QString&, QObject* objekt) {
    if (auto* liste = qobject_cast<Laufwerksliste*>(objekt))
        return new LaufwerkZugang(liste);
    return nullptr;
}

} // namespace

// ---- Laufwerksliste ------------------------------------------------------------------------------

Laufwerksliste::Laufwerksliste(QWidget* parent) : QComboBox(parent) {
    static const bool fabrik = [] {
        QAccessible::installFactory(LaufwerkZugangFabrik);
        return true;
    }();
    Q_UNUSED(fabrik);
    Fuellen();
}

void Laufwerksliste::Fuellen() {
    const QSignalBlocker ruhe(this);
    const QString gewaehlt = Laufwerk();
    clear();
    struct Volumen {
        QString Wurzel;
        QString Text;
    };
    QList<Volumen> andere;
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes()) {
        if (!volumen.isValid() || !volumen.isReady() || volumen.rootPath() == QLatin1String("/"))
            continue;
        QString text = QDir::toNativeSeparators(volumen.rootPath());
        if (!volumen.name().isEmpty())
            text += QStringLiteral(" [%1]").arg(volumen.name());
        andere.append({volumen.rootPath(), text});
    }
    std::sort(andere.begin(), andere.end(), [](const Volumen& a, const Volumen& b) { return a.Wurzel < b.Wurzel; });
    const QIcon symbol = style()->standardIcon(QStyle::SP_DriveHDIcon);
    addItem(symbol, QDir::toNativeSeparators(QStringLiteral("/")), QStringLiteral("/"));
    for (const Volumen& volumen : andere)
        addItem(symbol, volumen.Text, volumen.Wurzel);
    if (!gewaehlt.isEmpty())
        LaufwerkSetzen(gewaehlt);
}

QString Laufwerksliste::Laufwerk() const {
    return currentData().toString();
}

bool Laufwerksliste::LaufwerkSetzen(const QString& pfad) {
    const int index = findData(pfad);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

QString Laufwerksliste::WurzelVon(const QString& pfad) {
    const QStorageInfo volumen(pfad);
    return volumen.isValid() ? volumen.rootPath() : QStringLiteral("/");
}

// ---- Verzeichnisliste ----------------------------------------------------------------------------

Verzeichnisliste::Verzeichnisliste(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new EinzugDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this, &Verzeichnisliste::Eintrag_Aktiviert);
}

bool Verzeichnisliste::PfadSetzen(const QString& pfad) {
    const QString alt = m_pfad;
    if (!Uebernehmen(pfad))
        return false;
    if (m_pfad != alt)
        Q_EMIT Change();
    return true;
}

bool Verzeichnisliste::PfadVorgeben(const QString& pfad) {
    return Uebernehmen(pfad);
}

bool Verzeichnisliste::Uebernehmen(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    if (!info.isDir())
        return false;
    const QString neu = OhneTrenner(info.absoluteFilePath());
    const QDir verzeichnis(neu);
    if (!verzeichnis.isReadable())
        return false;
    // Directories and links to directories alone: the filter of directories also lets through a
    // link to a device, a pipe or a socket (neither file nor directory), which is no folder.
    QStringList unter;
    for (const QFileInfo& eintrag : verzeichnis.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                              QDir::Name | QDir::IgnoreCase | QDir::LocaleAware))
        if (eintrag.isDir())
            unter.append(eintrag.fileName());

    m_pfad = neu;
    clear();
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down to the current directory.
    QStringList teile = neu.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString bisher = QStringLiteral("/");
    auto* wurzel = new QListWidgetItem(offen, QDir::toNativeSeparators(bisher), this);
    wurzel->setData(PfadRolle, bisher);
    wurzel->setData(TiefeRolle, 0);
    QListWidgetItem* aktuell = wurzel;
    for (int tiefe = 0; tiefe < teile.size(); ++tiefe) {
        bisher = OhneTrenner(bisher + QLatin1Char('/') + teile.at(tiefe));
        auto* eintrag = new QListWidgetItem(offen, teile.at(tiefe), this);
        eintrag->setData(PfadRolle, bisher);
        eintrag->setData(TiefeRolle, tiefe + 1);
        aktuell = eintrag;
    }
    // Its subdirectories.
    for (const QString& name : unter) {
        auto* eintrag = new QListWidgetItem(zu, name, this);
        eintrag->setData(PfadRolle, verzeichnis.filePath(name));
        eintrag->setData(TiefeRolle, teile.size() + 1);
    }
    setCurrentItem(aktuell);
    scrollToItem(aktuell);
    return true;
}

void Verzeichnisliste::Eintrag_Aktiviert(QListWidgetItem* eintrag) {
    if (eintrag != nullptr)
        PfadSetzen(eintrag->data(PfadRolle).toString());
}

// ---- Dateiliste ----------------------------------------------------------------------------------

Dateiliste::Dateiliste(const QString& muster, QWidget* parent) : QListWidget(parent), m_muster(muster) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
    // Choosing by keys (arrows, Space) changes the selection; moving the current row alone, as taking
    // the focus does, selects nothing.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_fuellt)
            Q_EMIT Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT DblClick(); });
}

void Dateiliste::VerzeichnisSetzen(const QString& verzeichnis) {
    m_verzeichnis = MitTrenner(verzeichnis);
    Aktualisieren();
}

void Dateiliste::Aktualisieren() {
    m_fuellt = true;
    const QString gewaehlt = Dateiname();
    clear();
    // Every file of the pattern, also one the user may not read and a link that leads nowhere:
    // reading such a file reports the failure, and deleting it may still work. Pipes, sockets and
    // devices are no result files (opening a pipe would wait for a writer).
    const QFileInfoList eintraege = QDir(m_verzeichnis)
                                        .entryInfoList({m_muster}, QDir::Files | QDir::System | QDir::Hidden,
                                                       QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& eintrag : eintraege)
        if (eintrag.isFile() || (eintrag.isSymLink() && !eintrag.exists()))
            addItem(eintrag.fileName());
    if (!gewaehlt.isEmpty()) {
        const QList<QListWidgetItem*> treffer = findItems(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!treffer.isEmpty())
            setCurrentItem(treffer.first());
    }
    m_fuellt = false;
}

void Dateiliste::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    // Enter on a chosen file reads it, as a double-click does.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !Dateiname().isEmpty()) {
        Q_EMIT DblClick();
        return;
    }
    // Taking the focus marks the first name as current without choosing it: the first arrow
    // chooses that name rather than moving past it.
    if ((taste == Qt::Key_Down || taste == Qt::Key_Up) && ereignis->modifiers() == Qt::NoModifier && count() > 0 &&
        selectedItems().isEmpty()) {
        QListWidgetItem* eintrag = currentItem() != nullptr ? currentItem() : item(0);
        setCurrentItem(eintrag);
        eintrag->setSelected(true);
        scrollToItem(eintrag);
        // The name was current already, so the toolkit tells a screen reader of no change: it is
        // told here that the chosen name is the item in focus, as for any arrow that moves.
        if (QAccessible::isActive() && hasFocus()) {
            QAccessibleEvent fokus(this, QAccessible::Focus);
            fokus.setChild(row(eintrag));
            QAccessible::updateAccessibility(&fokus);
        }
        return;
    }
    QListWidget::keyPressEvent(ereignis);
}

QString Dateiliste::Dateiname() const {
    const QListWidgetItem* eintrag = currentItem();
    if (eintrag == nullptr || !eintrag->isSelected())
        return {};
    return eintrag->text();
}
