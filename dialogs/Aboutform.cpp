/*
 * Builds the About dialog: a fixed-size window with the program picture, a version tag and two
 * caption-and-link rows placed by the Aboutlayout constants. The constructor creates the labels,
 * reads the links from the layout file and then applies the default texts. ApplyTexts and SetLinks
 * both end in ShowLinks, which refreshes each link's text and screen-reader strings and then lets
 * PlaceLinkRows re-centre the visible rows on the panel. The dialog filters the two link labels'
 * events itself and turns a left click or Return, Enter or Space into Label5Click or Label6Click,
 * which hand the link to the desktop.
 */
#include "Aboutform.h"
#include "Widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

#include "Aboutlayout.h"
#include "Helpfile.h"
#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Version.h"

namespace dialogs {

namespace {

// Relative to the program folder; the constructor resolves it with ProgramFolder::FullPath.
constexpr const char* AboutPicture = "Pictures/about.png";
// The subject line of every mail the contact link starts.
constexpr const char* MailSubject = "Kestrova";

// Every %1 takes the same argument, so AboutLabelGrey 221 gives "rgb(221, 221, 221)", the grey of
// the plaques under the labels.
const QString Grey = QStringLiteral("rgb(%1, %1, %1)").arg(AboutLabelGrey);

// Plain text keeps a link value read from the ini file from being taken as rich text. The object
// name lets the label be found by name, and `style` is appended inside the same QLabel rule as the
// grey background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& style) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; %2 }").arg(Grey, style));
    return label;
}

// A link: blue and underlined, with a hand cursor; it takes the keyboard focus, which a dotted
// frame shows.
QLabel* MakeLink(QWidget* parent, const char* name) {
    // The blue, underlined link style is passed as the extra style of the base label.
    auto* link = MakeLabel(parent, name, QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
    // The border is 1px in both states and only its colour changes with focus, so the focus frame
    // appears without shifting the text.
    link->setStyleSheet(link->styleSheet() + QStringLiteral(" QLabel { border: 1px dotted transparent; }"
                                                            " QLabel:focus { border: 1px dotted rgb(0, 0, 255); }"));
    link->setCursor(Qt::PointingHandCursor);
    // StrongFocus makes the link reachable by Tab and by click, which the key activation in
    // eventFilter relies on.
    link->setFocusPolicy(Qt::StrongFocus);
    return link;
}

bool IsWebAddress(const std::string& value) {
    const QString text = QString::fromStdString(value).trimmed().toLower();
    return text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("https://"));
}

}  // namespace

// A missing key reads as an empty string, which hides that row in PlaceLinkRows.
AboutLinks ReadAboutLinks(const std::string& path) {
    const platform::IniFile ini(path);
    return {ini.ReadString("About", "Contact", ""), ini.ReadString("About", "Web", "")};
}

AboutTexts::AboutTexts(const game::SlotTexts& texts)
    : Caption(QString::fromStdString(texts[game::TextSlot::AboutCaption])),
      ContactLabel(QString::fromStdString(texts[game::TextSlot::AboutContact])),
      WebLabel(QString::fromStdString(texts[game::TextSlot::AboutWeb])),
      MailDescription(QString::fromStdString(texts[game::TextSlot::AboutMailDescription])),
      WebAddressDescription(QString::fromStdString(texts[game::TextSlot::AboutWebDescription])),
      DocumentDescription(QString::fromStdString(texts[game::TextSlot::AboutDocumentDescription])) {}

// The window has a title bar with only the close button, and its size is fixed to the 400 x 165
// client area.
TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(AboutWidth, AboutHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The 401 x 169 picture is larger than the client area. Aligned top-left, its surplus is
    // clipped at the right and bottom edges.
    Image1->setGeometry(0, 0, AboutPictureWidth, AboutPictureHeight);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QString::fromStdString(platform::ProgramFolder::FullPath(AboutPicture))));

    // Shows "v<major>.<minor>", centred on the version plaque.
    Label1 = MakeLabel(this, "Label1", {});
    Label1->setText(QStringLiteral("v%1.%2").arg(platform::VersionMajor).arg(platform::VersionMinor));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(AboutVersionTag.X, AboutVersionTag.Y, AboutVersionTag.W, AboutVersionTag.H);

    const QString bold = QStringLiteral("font-weight: bold;");
    Label2 = MakeLabel(this, "Label2", bold);
    Label5 = MakeLink(this, "Label5");
    Label3 = MakeLabel(this, "Label3", bold);
    Label6 = MakeLink(this, "Label6");
    // The dialog filters the links' events itself; Tab goes from the contact link to the web link.
    Label5->installEventFilter(this);
    Label6->installEventFilter(this);
    setTabOrder(Label5, Label6);

    // Links are read before ApplyTexts because ApplyTexts ends in ShowLinks, which uses links_.
    // Here texts_ still holds the texts built from a default SlotTexts.
    links_ = ReadAboutLinks(LayoutFile());
    ApplyTexts(texts_);
}

void TForm4::SetLinks(const AboutLinks& links) {
    links_ = links;
    ShowLinks();
}

void TForm4::ApplyTexts(const AboutTexts& texts) {
    // Stored first: ShowLinks builds the accessible names and descriptions from texts_.
    texts_ = texts;
    setWindowTitle(texts_.Caption);
    Label2->setText(texts_.ContactLabel);
    Label3->setText(texts_.WebLabel);
    ShowLinks();
}

void TForm4::ShowLinks() {
    const QString contact = QString::fromStdString(links_.Contact);
    const QString web = QString::fromStdString(links_.Web);
    Label5->setText(contact);
    // The accessible name is the caption plus the value, e.g. "Contact: " followed by the address.
    Label5->setAccessibleName(texts_.ContactLabel + contact);
    Label5->setAccessibleDescription(texts_.MailDescription);
    Label6->setText(web);
    Label6->setAccessibleName(texts_.WebLabel + web);
    // Uses the same test as Label6Click, so the description matches what activating the link does.
    Label6->setAccessibleDescription(IsWebAddress(links_.Web) ? texts_.WebAddressDescription
                                                              : texts_.DocumentDescription);
    // Placement comes last because the texts just set change the sizeHint widths it uses.
    PlaceLinkRows();
}

void TForm4::Label5Click() { platform::Desktop::StartMail(links_.Contact, MailSubject); }

void TForm4::Label6Click() {
    if (IsWebAddress(links_.Web))
        platform::Desktop::OpenWebAddress(links_.Web);
    else
        platform::Desktop::OpenFile(ProgramFolderDocument(links_.Web));
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5 || watched == Label6) {
        bool activated = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only a left-button release inside the label activates it, so pressing and dragging
            // off the link before release does nothing.
            activated = mouse->button() == Qt::LeftButton &&
                        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            activated = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        if (activated) {
            if (watched == Label5)
                Label5Click();
            else
                Label6Click();
            // Consumed here, so the label does not also handle the activating event.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::PlaceLinkRows() {
    struct Row {
        QLabel* Caption;
        QLabel* Link;
        bool Shown;
    };
    // A row is shown only when its link value is non-empty.
    const Row rows[] = {{Label2, Label5, !links_.Contact.empty()}, {Label3, Label6, !links_.Web.empty()}};
    int shown = 0;
    for (const Row& row : rows) shown += row.Shown ? 1 : 0;
    // The shown rows are centred vertically on the panel. With both shown, y = 104 + (52 - 40) / 2
    // = 110, giving rows at 110 and 130. With one shown, y = 104 + (52 - 20) / 2 = 120.
    int y = AboutLinkPanel.Y + (AboutLinkPanel.H - shown * AboutRowHeight) / 2;
    const int left = AboutLinkPanel.X + AboutRowIndent;
    // With the panel at X 12 and W 376, left is 22 and right is 378.
    const int right = AboutLinkPanel.X + AboutLinkPanel.W - AboutRowIndent;
    for (const Row& row : rows) {
        row.Caption->setVisible(row.Shown);
        row.Link->setVisible(row.Shown);
        // A hidden row does not advance y, so the next shown row takes its place.
        if (!row.Shown) continue;
        const int captionWidth = row.Caption->sizeHint().width();
        row.Caption->setGeometry(left, y, captionWidth, AboutRowHeight);
        // A long link is cut at the panel's inner right edge: its width is capped at 356 minus the
        // caption width.
        const int linkWidth = std::min(row.Link->sizeHint().width(), right - left - captionWidth);
        row.Link->setGeometry(left + captionWidth, y, linkWidth, AboutRowHeight);
        y += AboutRowHeight;
    }
}

}  // namespace dialogs
