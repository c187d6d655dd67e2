#include "record_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "controls.h"
#include "form/print_layout.h"

namespace {

QFont PrintFont(PrintStyle style) {
    const PrintFace face = PrintFaceOf(style);
    QFont font;
    font.setFamilies(WithGreekFirst(face.family));
    font.setPointSizeF(face.points);
    font.setBold(face.bold);
    return font;
}

class PrinterMeasure : public PrintMeasure {
public:
    explicit PrinterMeasure(QPaintDevice* device) : device_(device) {}
    int Width(std::string_view text, PrintStyle style) const override {
        const QFontMetricsF metrics(PrintFont(style), device_);
        const qreal pixels =
            metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        return static_cast<int>(std::ceil(pixels * 1440 / device_->logicalDpiX()));
    }

private:
    QPaintDevice* device_;
};

}  // namespace

PrintedRecord PrintRecordOn(QPrinter& printer, const CalculationRecord& record) {
    // The layout's paper, a point being 20 twips; its size is matched to the printer's A4.
    const QPageSize paper(QSizeF(kPrintPageWidth / 20.0, kPrintPageHeight / 20.0), QPageSize::Point,
                          QString(), QPageSize::FuzzyMatch);
    printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(record.title));
    const PrintedRecord printed = LayOutForPrint(record, PrinterMeasure(&printer));

    QPainter painter(&printer);
    const qreal perTwipX = printer.logicalDpiX() / 1440.0, perTwipY = printer.logicalDpiY() / 1440.0;
    QPen rule(Qt::black, kPrintRuleWidth * perTwipX);
    rule.setCapStyle(Qt::SquareCap);
    for (int page = 0; page < printed.pages; ++page) {
        if (page > 0) printer.newPage();
        painter.setPen(rule);
        for (const PrintedRule& line : printed.rules)
            if (line.page == page)
                painter.drawLine(QPointF(line.left * perTwipX, line.top * perTwipY),
                                 QPointF(line.right * perTwipX, line.bottom * perTwipY));
        painter.setPen(Qt::black);
        for (const PrintedText& text : printed.texts) {
            if (text.page != page) continue;
            const QFont font = PrintFont(text.style);
            painter.setFont(font);
            // Centred in the layout's line height.
            const QFontMetricsF metrics(font, &printer);
            const qreal top =
                text.top * perTwipY + (PrintLineHeight(text.style) * perTwipY - metrics.height()) / 2;
            painter.drawText(QPointF(text.left * perTwipX, top + metrics.ascent()),
                             QString::fromStdString(text.text));
        }
    }
    return printed;
}
