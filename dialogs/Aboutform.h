// The About box: the program's version over its picture, and the contact and web links.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "game/Texts.h"

class QLabel;

namespace dialogs {

// The two links of the About box, as the layout file ("Sudoku.ini", section [About]) gives
// them. An empty value hides its link.
struct AboutLinks {
    std::string Contact;  // key Contact: an e-mail address
    std::string Web;      // key Web: an http or https address, or a document of the program folder
};

// Reads the [About] keys of the layout file at `path`.
AboutLinks ReadAboutLinks(const std::string& path);

// The box's texts, from the text catalogue: the built-in English or a language file's.
struct AboutTexts {
    explicit AboutTexts(const game::SlotTexts& texts = game::SlotTexts());

    QString Caption;
    QString ContactLabel;  // "Contact: ", before the contact link
    QString WebLabel;      // "Web: ", before the web link
    // What activating a link does, for screen readers: the contact link, the web link to an
    // address, the web link to a document.
    QString MailDescription;
    QString WebAddressDescription;
    QString DocumentDescription;
};

// The About box. One instance lives as long as the main window, which shows it with exec().
// It is a fixed 400 x 165 picture with the version and the links on the picture's light panel.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    // Reads the links and the picture from the program folder.
    explicit TForm4(QWidget* parent = nullptr);

    // Shows `links` in place of those read at creation.
    void SetLinks(const AboutLinks& links);
    const AboutLinks& Links() const { return links_; }

    // Replaces the caption, the two link captions and the links' descriptions.
    void ApplyTexts(const AboutTexts& texts);
    const AboutTexts& Texts() const { return texts_; }

    // Handlers: a click (or Enter or Space) on the contact link starts a mail to the contact
    // address with the subject "Kestrova"; one on the web link opens the web address in the
    // browser, or the program folder's document with its default program.
    void Label5Click();
    void Label6Click();

    // Components.
    QLabel* Image1;  // the background picture
    QLabel* Label1;  // "v1.3"
    QLabel* Label2;  // "Contact: "
    QLabel* Label5;  // the contact link
    QLabel* Label3;  // "Web: "
    QLabel* Label6;  // the web link

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the links with their accessible names and descriptions in the texts of the box.
    void ShowLinks();
    // Places the visible link rows on the panel, one under the other.
    void PlaceLinkRows();

    AboutLinks links_;
    AboutTexts texts_;
};

}  // namespace dialogs
