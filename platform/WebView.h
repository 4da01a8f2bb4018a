// The page view and printer of the print dialog: an HTML page of the print folder shown in a
// text browser, and printed on the default printer without a dialog (or, when the system
// has no printer, written as a PDF file).
//
// Qt's rich text reads a subset of HTML and CSS (tables sized by attributes, per-side cell
// borders, fonts, page breaks); the print themes are written for that subset.
#pragma once

#include <QTextBrowser>
#include <QTextDocument>

#include <cstdint>
#include <string>

namespace platform {

// Largest page file read, and largest picture or style sheet a page may use.
inline constexpr std::uintmax_t MaxPageBytes = 64u << 20;
inline constexpr std::uintmax_t MaxResourceBytes = 8u << 20;

// An HTML page read from a file (UTF-8). Its pictures and style sheets are read only from
// regular files inside the page's own folder, each of at most MaxResourceBytes; any other
// reference (another folder, a link leading out, a device, a web address) shows nothing.
class PageDocument : public QTextDocument {
    Q_OBJECT

public:
    explicit PageDocument(QObject* parent = nullptr);

    // Replaces the content with the page in `path`; false (and an empty document) when the
    // file is missing, not a regular file or larger than MaxPageBytes.
    bool LoadFile(const std::string& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString folder_;  // the page's folder, links resolved, with a trailing '/'
};

// The preview: shows one page file, or nothing. Links in the page are not followed.
class WebView : public QTextBrowser {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);

    // Shows the page of a "file://" URL, or nothing for "about:blank" and for a page that
    // cannot be read (false then). The page is read and laid out before this returns, so
    // there is never a load in progress to wait for.
    bool Navigate(const QString& url);
    // The URL last navigated to.
    const QString& LocationUrl() const { return location_; }

private:
    PageDocument* page_;
    QString location_;
};

// Paper for a PDF: the system's default (US Letter where the locale measures in inches,
// else A4), or one named.
enum class PdfPaper { SystemDefault, A4, Letter };

// One print of a page file.
struct PrintJob {
    std::string HtmlFile;  // the page to print
    std::string PdfFile;   // where the PDF goes when there is no printer
    bool PdfOnly = false;  // write the PDF even when a printer exists
    PdfPaper Paper = PdfPaper::SystemDefault;
};

// What a print did.
enum class PrintStatus { Printed, SavedAsPdf, Failed };
struct PrintResult {
    PrintStatus Status = PrintStatus::Failed;
    int Pages = 0;  // pages printed or written
};

// Margin around the printed page on every side, in millimetres.
inline constexpr double PrintMarginMillimetres = 10.0;

// Prints the page on the default printer (else the first one the system lists) without a
// dialog and without header or footer lines; with no printer, or with PdfOnly, writes it as
// a PDF to PdfFile (through a temporary file beside it). The page is laid out at 96 pixels
// to the inch on the paper less the margins and split into pages where it does not fit.
PrintResult PrintPage(const PrintJob& job);

}  // namespace platform
