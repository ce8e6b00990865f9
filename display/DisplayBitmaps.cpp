#include "display/DisplayBitmaps.h"

#include "display/PngImage.h"

#include <QDir>

namespace {

struct EntryInfo
{
    int number;
    int width;
    int height;
};

constexpr std::array<EntryInfo, DisplayBitmaps::Count> Entries = {{
    {10, 31, 47},    {1, 31, 47},  {2, 31, 47},  {3, 31, 47},  {4, 31, 47},  {5, 31, 47},
    {6, 31, 47},     {7, 31, 47},  {8, 31, 47},  {9, 31, 47},  {70, 31, 47}, {20, 22, 33},
    {11, 22, 33},    {12, 22, 33}, {13, 22, 33}, {14, 22, 33}, {15, 22, 33}, {16, 22, 33},
    {17, 22, 33},    {18, 22, 33}, {19, 22, 33}, {71, 22, 33}, {60, 26, 13}, {61, 26, 13},
    {62, 23, 13},    {63, 26, 13}, {64, 24, 13}, {65, 20, 13}, {66, 23, 13}, {73, 26, 13},
    {100, 292, 130}, {53, 63, 13}, {55, 13, 29}, {54, 27, 11}, {52, 26, 24}, {50, 19, 11},
    {51, 19, 11},
}};

const QImage& nullImage()
{
    static const QImage none;
    return none;
}

bool inRange(int entry)
{
    return entry >= 0 && entry < DisplayBitmaps::Count;
}

} // namespace

void initDisplayResources()
{
    Q_INIT_RESOURCE(images);
}

int DisplayBitmaps::bitmapNumber(int entry)
{
    return inRange(entry) ? Entries[static_cast<size_t>(entry)].number : -1;
}

QSize DisplayBitmaps::bitmapSize(int entry)
{
    if (!inRange(entry))
        return {};
    const EntryInfo& e = Entries[static_cast<size_t>(entry)];
    return {e.width, e.height};
}

void DisplayBitmaps::load(const QString& folder)
{
    release();
    m_folder = folder;
}

void DisplayBitmaps::loadPlain() const
{
    initDisplayResources();
    m_plainLoaded = true;
    const QDir dir(m_folder);
    for (int i = 0; i < Count; ++i) {
        const auto n = static_cast<size_t>(i);
        QImage plain = PngImage::read(
            dir.filePath(QString::number(Entries[n].number) + QStringLiteral(".png")));
        // Pictures are copied opaquely at their own size; a wrong-sized file
        // would misplace the whole face, so it counts as missing.
        if (plain.size() != bitmapSize(i))
            plain = QImage();
        m_images[n] = plain.convertToFormat(QImage::Format_RGB32);
        m_images2x[n] = QImage();
    }
}

void DisplayBitmaps::loadDense() const
{
    // Only a dense screen needs these: they load at their first use.
    m_denseLoaded = true;
    if (!m_plainLoaded)
        loadPlain();
    const QDir dir(m_folder);
    for (int i = 0; i < Count; ++i) {
        const auto n = static_cast<size_t>(i);
        QImage dense = PngImage::read(
            dir.filePath(QString::number(Entries[n].number) + QStringLiteral("@2x.png")));
        if (m_images[n].isNull() || dense.size() != bitmapSize(i) * 2)
            dense = QImage();
        m_images2x[n] = dense.convertToFormat(QImage::Format_RGB32);
    }
}

void DisplayBitmaps::release()
{
    for (int i = 0; i < Count; ++i) {
        m_images[static_cast<size_t>(i)] = QImage();
        m_images2x[static_cast<size_t>(i)] = QImage();
    }
    m_folder.clear();
    m_plainLoaded = false;
    m_denseLoaded = false;
}

const QImage& DisplayBitmaps::image(int entry) const
{
    if (!m_plainLoaded && !m_folder.isEmpty())
        loadPlain();
    return inRange(entry) ? m_images[static_cast<size_t>(entry)] : nullImage();
}

const QImage& DisplayBitmaps::image2x(int entry) const
{
    if (!m_denseLoaded && !m_folder.isEmpty())
        loadDense();
    return inRange(entry) ? m_images2x[static_cast<size_t>(entry)] : nullImage();
}
