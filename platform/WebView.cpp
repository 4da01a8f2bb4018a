/*
 * Shows a page file in a text browser and prints it without a dialog. PageDocument reads the HTML
 * and serves images and style sheets only from the page's canonical folder. PrintPage loads the
 * page, then picks a printer or a PDF file. It sets the paper and margins, and PaintPages lays the
 * document out at 96 pixels to the inch, scaled to the device. A PDF is written to a ".part" file
 * and renamed into place only after every page has been painted.
 */
#include "platform/WebView.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/FileTree.h"

namespace platform {

namespace {

// Layout resolution of a page: CSS pixels.
constexpr double PageDotsPerInch = 96.0;

QPageSize PaperSize(PdfPaper paper) {
    switch (paper) {
        case PdfPaper::A4: return QPageSize(QPageSize::A4);
        case PdfPaper::Letter: return QPageSize(QPageSize::Letter);
        case PdfPaper::SystemDefault: break;
    }
    // SystemDefault reaches here. A US-imperial locale gets Letter and every other locale gets A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

// A null result means the system has no printer, and PrintPage then writes a PDF.
QPrinterInfo ChosenPrinter() {
    const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
    if (!preferred.isNull()) return preferred;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    return printers.isEmpty() ? QPrinterInfo() : printers.first();
}

// Lays the document out on the printer's page less its margins and paints it page by page.
int PaintPages(PageDocument& document, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QRectF body = printer.pageRect(QPrinter::DevicePixel);
    // A printer at 1200 dpi gives a scale of 12.5. On A4 with 10 mm margins the 190 mm body is
    // 7.48 in wide, or about 718 layout pixels.
    const double scale = printer.resolution() / PageDotsPerInch;
    const QSizeF page(body.width() / scale, body.height() / scale);
    // The printer's margins are already taken off pageRect, so any document margin would be added
    // on top of them.
    document.setDocumentMargin(0);
    document.setPageSize(page);
    const int pages = document.pageCount();
    painter.scale(scale, scale);
    for (int i = 0; i < pages; ++i) {
        // If the printer cannot start another page, the count of pages already painted is
        // returned.
        if (i > 0 && !printer.newPage()) return i;
        // Page i is the strip of the continuous layout that starts at i × page height. The
        // translate moves that strip to the top of the sheet, and the clip keeps the next page's
        // lines off it.
        const QRectF area(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // If the painter fails to finish, the result is 0, which PrintPage treats as a failed print.
    return painter.end() ? pages : 0;
}

}  // namespace

PageDocument::PageDocument(QObject* parent) : QTextDocument(parent) {}

bool PageDocument::LoadFile(const std::string& path) {
    // Clearing first means a failed load leaves an empty document and an empty folder_, and
    // loadResource then refuses every request.
    clear();
    folder_.clear();
    const std::optional<std::string> bytes = ReadFileBounded(path, MaxPageBytes);
    if (!bytes) return false;
    const QFileInfo file(QString::fromStdString(path));
    // Symlinks are resolved here. The trailing '/' keeps a sibling folder such as
    // ".../Print2/x.png" from passing the prefix check for ".../Print".
    folder_ = QDir(file.absolutePath()).canonicalPath() + QLatin1Char('/');
    setBaseUrl(QUrl::fromLocalFile(folder_));
    setHtml(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())));
    return true;
}

QVariant PageDocument::loadResource(int type, const QUrl& name) {
    // A missing file has an empty canonical path, so it fails the prefix check below. A link that
    // leads outside the folder canonicalises to its target and is refused the same way.
    const QUrl url = baseUrl().resolved(name);
    if (folder_.isEmpty() || !url.isLocalFile()) return QByteArray();
    const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (!canonical.startsWith(folder_)) return QByteArray();
    const std::optional<std::string> bytes = ReadFileBounded(canonical.toStdString(), MaxResourceBytes);
    if (!bytes) return QByteArray();
    const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QVariant resource = data;
    // Images are decoded and text resources are decoded as UTF-8. Every other type is returned as
    // raw bytes.
    if (type == ImageResource)
        resource = QImage::fromData(data);
    else if (type == StyleSheetResource || type == HtmlResource)
        resource = QString::fromUtf8(data);
    // The result is stored under the name as written in the page, so Qt's resource cache answers
    // later uses of the same reference without another read.
    addResource(type, name, resource);
    return resource;
}

WebView::WebView(QWidget* parent) : QTextBrowser(parent), page_(new PageDocument(this)) {
    // Clicks on links are not followed, so the view only ever shows what Navigate loaded.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setDocument(page_);
}

bool WebView::Navigate(const QString& url) {
    location_ = url;
    const QUrl target(url);
    // Only local-file URLs are loaded. "about:blank" and any other scheme clear the view and
    // return false.
    const bool shown = target.isLocalFile() && page_->LoadFile(target.toLocalFile().toStdString());
    if (!shown) page_->clear();
    return shown;
}

PrintResult PrintPage(const PrintJob& job) {
    PrintResult result;
    PageDocument document;
    if (!document.LoadFile(job.HtmlFile)) return result;

    // PdfOnly forces a null printer, which sends the job down the PDF path.
    const QPrinterInfo printerInfo = job.PdfOnly ? QPrinterInfo() : ChosenPrinter();
    const bool toPdf = printerInfo.isNull();
    QPrinter printer(QPrinter::HighResolution);
    // The PDF is painted into this file and renamed over PdfFile only after success, so a failed
    // print never replaces PdfFile with a partial document.
    const std::string temporary = job.PdfFile + ".part";
    if (toPdf) {
        // With no printer and no PDF path there is nowhere to write, so the result stays Failed
        // with 0 pages.
        if (job.PdfFile.empty()) return result;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(temporary));
        printer.setPageSize(PaperSize(job.Paper));
    } else {
        printer.setPrinterName(printerInfo.printerName());
    }
    printer.setDocName(QStringLiteral("Kestrova"));
    printer.setPageMargins(
        QMarginsF(PrintMarginMillimetres, PrintMarginMillimetres, PrintMarginMillimetres, PrintMarginMillimetres),
        QPageLayout::Millimeter);

    result.Pages = PaintPages(document, printer);
    if (result.Pages == 0) return result;
    if (toPdf) {
        std::error_code error;
        std::filesystem::rename(temporary, job.PdfFile, error);
        // A failed rename reports Failed and 0 pages, even though every page was painted into the
        // temporary file.
        if (error) return {PrintStatus::Failed, 0};
    }
    result.Status = toPdf ? PrintStatus::SavedAsPdf : PrintStatus::Printed;
    return result;
}

}  // namespace platform
