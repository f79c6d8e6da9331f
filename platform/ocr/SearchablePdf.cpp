/*
 * Writes a PDF by hand, object by object, in which each page is one picture with its recognised
 * words as invisible text over it. The constructor opens the output and writes the header and the
 * shared font; addPage then stores a picture made by EncodePageImage with the content from
 * TextLayer, and finish adds the page tree, the catalog and the cross-reference table. Object
 * numbers are reserved first and their offsets noted when they are written, so an object can refer
 * to a later one. Output passes through write, which counts the bytes for those offsets and
 * refuses everything after the first failure.
 */
#include "SearchablePdf.h"

#include "PagePreparation.h"

#include <leptonica/allheaders.h>

#include <cmath>

namespace Ocr {

namespace {

    // Every glyph of the text font is half an em wide.
    constexpr int kGlyphWidth = 500;
    // Pictures that came as JPEG and had to be stored again.
    constexpr int kJpegQuality = 90;

    // PDF numbers have no exponent form, hence the fixed three decimals. Trailing zeros go: 0.240
    // becomes 0.24 and 12.000 becomes 12. The zeros of 100 stay, because the chopping stops at the
    // decimal point.
    QByteArray number(double value)
    {
        QByteArray text = QByteArray::number(value, 'f', 3);
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
        // A tiny negative value such as -0.0001 is rounded to -0.000 and trimmed to -0.
        return text == "-0" ? QByteArray("0") : text;
    }

    QByteArray deflated(const QByteArray& data)
    {
        // qCompress puts the length before the zlib stream that FlateDecode reads.
        return qCompress(data, 6).mid(4);
    }

    // Four hex digits for each UTF-16 unit, the two-byte codes that Identity-H expects: "A"
    // becomes 0041. A character outside the basic plane takes two units and so eight digits.
    QByteArray utf16Hex(const QString& text)
    {
        QByteArray hex;
        hex.reserve(text.size() * 4);
        for (const QChar c : text)
            hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
        return hex;
    }

    // Every character code maps to the one glyph of the font.
    QByteArray glyphMap()
    {
        // Two bytes for each code, high byte first. Only the low byte is set, so each entry reads
        // 0001, glyph 1.
        QByteArray map(65536 * 2, '\0');
        for (int i = 0; i < 65536; ++i)
            map[2 * i + 1] = 1;
        return map;
    }

    // Character codes are UTF-16 code units, each standing for itself.
    QByteArray toUnicode()
    {
        QByteArray cmap("/CIDInit /ProcSet findresource begin\n"
                        "12 dict begin\n"
                        "begincmap\n"
                        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                        "/CMapName /Adobe-Identity-UCS def\n"
                        "/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
        // A bfrange block may hold at most 100 entries, so the 256 high bytes are split into
        // blocks of 100, 100 and 56.
        for (int block = 0; block < 256; block += 100) {
            const int count = qMin(100, 256 - block);
            cmap += QByteArray::number(count) + " beginbfrange\n";
            for (int high = block; high < block + count; ++high) {
                // One range for each high byte, since a range may vary only in its last byte: 4E
                // gives <4E00> <4EFF> <4E00>.
                const QByteArray h = QByteArray::number(high, 16).rightJustified(2, '0').toUpper();
                cmap += '<' + h + "00> <" + h + "FF> <" + h + "00>\n";
            }
            cmap += "endbfrange\n";
        }
        cmap += "endcmap\n"
                "CMapName currentdict /CMap defineresource pop\n"
                "end\n"
                "end\n";
        return cmap;
    }

    // A piece of text shown by one Tj operator, with its span across the picture in pixels. The
    // span is half open, so its width is right - left; QRect::right() is the last pixel itself,
    // hence the + 1 where runs are built.
    struct Run {
        QString text;
        int left = 0;
        int right = 0; // one past the last pixel
    };

    // A line's words as runs of text: Chinese characters that follow each other make one run.
    QList<Run> runsOf(const PageLine& line)
    {
        QList<Run> runs;
        for (const PageWord& word : line.words) {
            if (!runs.isEmpty() && !NeedsBlankBetween(runs.last().text, word.text)) {
                runs.last().text += word.text;
                // The larger edge is kept, so a word whose box ends before that of an earlier one
                // does not shorten the run.
                runs.last().right = qMax(runs.last().right, word.box.right() + 1);
            } else {
                runs.append({ word.text, word.box.left(), word.box.right() + 1 });
            }
        }
        return runs;
    }

    // Frees the encoder's data on whichever return EncodePageImage takes, so its bytes must be
    // copied out before that.
    struct CompressedData {
        L_COMP_DATA* data = nullptr;
        ~CompressedData() { l_CIDataDestroy(&data); }
    };

} // namespace

QByteArray TextLayer(const PageText& text, double pageHeight, double scale)
{
    QByteArray out;
    if (text.lines.isEmpty())
        return out;
    out += "BT\n3 Tr\n"; // invisible
    for (const PageLine& line : text.lines) {
        const QList<Run> runs = runsOf(line);
        if (runs.isEmpty())
            continue;
        double dx = line.baseline.dx(), dy = line.baseline.dy();
        // A baseline without length or running leftwards gives no usable slope, and dx is a
        // divisor below; such a line is taken as level.
        if (dx <= 0) {
            dx = 1;
            dy = 0;
        }
        const double length = std::hypot(dx, dy);
        const double cosine = dx / length, sine = dy / length; // in the picture, y down
        const double size = qMax(1.0, line.box.height() * scale);
        out += "/F1 " + number(size) + " Tf\n";
        for (int i = 0; i < runs.size(); ++i) {
            const Run& run = runs.at(i);
            const bool last = i + 1 == runs.size();
            const QString shown = last ? run.text : run.text + QLatin1Char(' ');
            // A run with its blank reaches the next run, so a selection leaves no gap.
            const int end = last ? run.right : qMax(run.right, runs.at(i + 1).left);
            const double x = run.left;
            // The baseline's height at the run's left edge: from (100, 200) to (300, 210), a run
            // starting at 200 stands at 205.
            const double y = line.baseline.y1() + (x - line.baseline.x1()) * dy / dx;
            // Boxes measure the span along the horizontal, but the text runs along the slope,
            // which is longer by 1 / cosine.
            const double width = (end - run.left) * scale / cosine;
            // Counts UTF-16 units, as utf16Hex writes one code, and so one glyph width, for each.
            const double natural = shown.size() * size * kGlyphWidth / 1000.0;
            if (width <= 0 || natural <= 0)
                continue;
            out += number(100 * width / natural) + " Tz\n";
            // The picture's y runs down and the page's runs up, so the sine changes sign and the
            // height is taken from the page's top. Tm sets an absolute position, so an error in
            // one run's width does not shift the next.
            out += number(cosine) + ' ' + number(-sine) + ' ' + number(sine) + ' ' + number(cosine)
                + ' ' + number(x * scale) + ' ' + number(pageHeight - y * scale) + " Tm\n";
            out += '<' + utf16Hex(shown) + "> Tj\n";
        }
    }
    out += "ET\n";
    return out;
}

SearchablePdf::SearchablePdf(const QString& path, const QString& font)
    : file(path)
{
    QFile fontFile(font);
    if (!fontFile.open(QIODevice::ReadOnly)) {
        good = false;
        return;
    }
    const QByteArray fontBytes = fontFile.readAll();
    // The font is read and checked before the output is opened, so a missing or empty font does
    // not truncate a file already at that path.
    if (fontBytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        good = false;
        return;
    }
    // The comment line of bytes above 127 tells programs that the file is binary.
    write("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
    // These two are numbered now but written in finish: pages name their parent as they are
    // written, while the list of pages is complete only at the end.
    catalogObject = reserveObject();
    pagesObject = reserveObject();
    writeFont(fontBytes);
}

SearchablePdf::~SearchablePdf() = default;

int SearchablePdf::reserveObject()
{
    // Object numbers start at 1. The -1 stays until beginObject replaces it, and finish fails if
    // one is left.
    offsets.append(-1);
    return int(offsets.size());
}

bool SearchablePdf::write(const QByteArray& bytes)
{
    if (!good)
        return false;
    // A short write counts as a failure too, since the offsets that follow would no longer match
    // the file.
    if (file.write(bytes) != bytes.size()) {
        good = false;
        return false;
    }
    written += bytes.size();
    return true;
}

bool SearchablePdf::beginObject(int number)
{
    // Noted before the header is written, because the cross-reference entry must point at the
    // object's first byte.
    offsets[number - 1] = written;
    return write(QByteArray::number(number) + " 0 obj\n");
}

// The length is that of the data as stored, after any compression; the line break before endstream
// is not part of it.
bool SearchablePdf::writeStream(int number, const QByteArray& dictionary, const QByteArray& data)
{
    return beginObject(number)
        && write(
            "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n")
        && write(data) && write("\nendstream\nendobj\n");
}

// Writes the chain from the font over the character font to its glyph map, descriptor and font
// program. All six numbers are reserved first, so the dictionaries can point forward. The default
// width /DW must stay equal to the kGlyphWidth that TextLayer reckons with, or the stretched text
// misses its words.
bool SearchablePdf::writeFont(const QByteArray& fontFile)
{
    fontObject = reserveObject();
    const int cidFont = reserveObject();
    const int map = reserveObject();
    const int unicode = reserveObject();
    const int descriptor = reserveObject();
    const int program = reserveObject();
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };
    return beginObject(fontObject)
        && write("<< /Type /Font /Subtype /Type0 /BaseFont /GlyphLessFont /Encoding /Identity-H"
                 " /DescendantFonts ["
            + ref(cidFont) + "] /ToUnicode " + ref(unicode) + " >>\nendobj\n")
        && beginObject(cidFont)
        && write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /GlyphLessFont"
                 " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                 " /CIDToGIDMap "
            + ref(map) + " /FontDescriptor " + ref(descriptor) + " /DW "
            + QByteArray::number(kGlyphWidth) + " >>\nendobj\n")
        && writeStream(map, "/Filter /FlateDecode", deflated(glyphMap()))
        && writeStream(unicode, "/Filter /FlateDecode", deflated(toUnicode()))
        && beginObject(descriptor)
        && write("<< /Type /FontDescriptor /FontName /GlyphLessFont /Flags 5"
                 " /FontBBox [0 0 "
            + QByteArray::number(kGlyphWidth)
            + " 1000] /ItalicAngle 0 /Ascent 1000 /Descent 0 /CapHeight 1000 /StemV 80"
              " /FontFile2 "
            + ref(program) + " >>\nendobj\n")
        && writeStream(program,
            "/Filter /FlateDecode /Length1 " + QByteArray::number(fontFile.size()),
            deflated(fontFile));
}

PageImage EncodePageImage(Pix* picture, const QString& jpegFile, bool lossy)
{
    PageImage image;
    CompressedData compressed;
    if (!jpegFile.isEmpty()) {
        // Takes the file's compressed bytes as they are; the picture argument is not used on this
        // path.
        compressed.data = l_generateJpegData(QFile::encodeName(jpegFile).constData(), 0);
    } else {
        // The palette goes first, so that the depths tested below stand for grey or colour values
        // and not for palette indices.
        PixPtr pix(pixRemoveColormap(picture, REMOVE_CMAP_BASED_ON_SRC));
        // The stored image has no transparency, so a picture with an alpha channel is blended over
        // white.
        if (pix && pixGetDepth(pix.get()) == 32 && pixGetSpp(pix.get()) == 4)
            pix = PixPtr(pixAlphaBlendUniform(pix.get(), 0xffffff00));
        // Only 1, 8 and 32 bits are passed on; other depths, such as 2, 4 or 16, become 8-bit
        // grey.
        if (pix && pixGetDepth(pix.get()) != 1 && pixGetDepth(pix.get()) != 8
            && pixGetDepth(pix.get()) != 32)
            pix = PixPtr(pixConvertTo8(pix.get(), 0));
        if (!pix)
            return image;
        const int depth = pixGetDepth(pix.get());
        // One-bit pictures take Group 4 even when lossy is set; lossy decides only for grey and
        // colour.
        const int type = depth == 1 ? L_G4_ENCODE : lossy ? L_JPEG_ENCODE : L_FLATE_ENCODE;
        if (pixGenerateCIData(pix.get(), type, kJpegQuality, 0, &compressed.data) != 0)
            return image;
    }
    const L_COMP_DATA* cid = compressed.data;
    if (!cid || !cid->datacomp || cid->nbytescomp == 0)
        return image;
    QByteArray dictionary = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(cid->w)
        + " /Height " + QByteArray::number(cid->h) + " /BitsPerComponent "
        + QByteArray::number(cid->bps);
    const QByteArray space = cid->spp == 4 ? "/DeviceCMYK"
        : cid->spp == 3                    ? "/DeviceRGB"
                                           : "/DeviceGray";
    dictionary += " /ColorSpace " + space;
    switch (cid->type) {
    case L_JPEG_ENCODE:
        dictionary += " /Filter /DCTDecode";
        // Four-component JPEG files come from Adobe programs, which store the inks inverted.
        if (cid->spp == 4)
            dictionary += " /Decode [1 0 1 0 1 0 1 0]";
        break;
    case L_G4_ENCODE:
        // K -1 selects Group 4, whose data does not tell its own width, so the decoder needs
        // Columns.
        dictionary += " /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns "
            + QByteArray::number(cid->w) + " /Rows " + QByteArray::number(cid->h)
            + (cid->minisblack ? " /BlackIs1 true" : "") + " >>";
        break;
    case L_FLATE_ENCODE:
        dictionary += " /Filter /FlateDecode";
        // With a PNG predictor each row starts with a filter byte; the decoder needs colours,
        // columns and bits to find where the rows begin.
        if (cid->predictor)
            dictionary += " /DecodeParms << /Predictor 14 /Colors " + QByteArray::number(cid->spp)
                + " /Columns " + QByteArray::number(cid->w) + " /BitsPerComponent "
                + QByteArray::number(cid->bps) + " >>";
        break;
    default:
        return image;
    }
    // Set only once the type is known to have a filter: on failure the dictionary stays empty,
    // which addPage refuses.
    image.dictionary = dictionary;
    image.data
        = QByteArray(reinterpret_cast<const char*>(cid->datacomp), qsizetype(cid->nbytescomp));
    image.width = cid->w;
    image.height = cid->h;
    return image;
}

// A dpi of zero or less refuses just this page, while an unusable picture ends the whole document
// by clearing good.
bool SearchablePdf::addPage(const PageImage& picture, int dpi, const PageText& text)
{
    if (!good || dpi <= 0)
        return false;
    if (picture.dictionary.isEmpty() || picture.data.isEmpty() || picture.width <= 0
        || picture.height <= 0) {
        good = false;
        return false;
    }
    // A point is 1/72 inch: 2480 x 3508 pixels at 300 dpi make a page of 595.2 x 841.92 points.
    const double scale = 72.0 / dpi;
    const double width = picture.width * scale;
    const double height = picture.height * scale;
    // An image fills the unit square, so cm stretches it to the page. Q undoes that before the
    // text, which is laid out in points.
    const QByteArray content = "q " + number(width) + " 0 0 " + number(height)
        + " 0 0 cm /Im1 Do Q\n" + TextLayer(text, height, scale);

    const int page = reserveObject();
    const int contents = reserveObject();
    const int image = reserveObject();
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };
    const bool ok = writeStream(image, picture.dictionary, picture.data)
        && writeStream(contents, "/Filter /FlateDecode", deflated(content)) && beginObject(page)
        && write("<< /Type /Page /Parent " + ref(pagesObject) + " /MediaBox [0 0 " + number(width)
            + ' ' + number(height) + "] /Resources << /XObject << /Im1 " + ref(image)
            + " >> /Font << /F1 " + ref(fontObject) + " >> >> /Contents " + ref(contents)
            + " >>\nendobj\n");
    // Only a page written in full is listed in the page tree.
    if (ok)
        pages.append(page);
    return ok;
}

bool SearchablePdf::finish()
{
    if (!good)
        return false;
    QByteArray kids;
    for (const int page : pages)
        kids += QByteArray::number(page) + " 0 R ";
    bool ok = beginObject(pagesObject)
        && write("<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count "
            + QByteArray::number(pages.size()) + " >>\nendobj\n")
        && beginObject(catalogObject)
        && write(
            "<< /Type /Catalog /Pages " + QByteArray::number(pagesObject) + " 0 R >>\nendobj\n");
    // The table's own offset, taken before it is written, for startxref at the end.
    const qint64 table = written;
    // Object 0 heads the list of free entries, hence one entry more than there are objects.
    QByteArray xref
        = "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets) {
        if (offset < 0)
            ok = false;
        // Each entry must be exactly 20 bytes, with the blank before the line break, because
        // readers reach entry n by multiplying.
        xref += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    ok = ok && write(xref)
        && write("trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root "
            + QByteArray::number(catalogObject) + " 0 R >>\nstartxref\n" + QByteArray::number(table)
            + "\n%%EOF\n");
    // QFile buffers its writes, so a full disk may show only here or on closing; both are checked
    // before the file counts as good.
    ok = ok && file.flush();
    file.close();
    if (file.error() != QFileDevice::NoError)
        ok = false;
    good = ok;
    return ok;
}

} // namespace Ocr
