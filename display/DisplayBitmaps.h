#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

// The 37 pictures the graphical panel is assembled from. Big digit d is
// entry d, small digit d is entry 11 + d, the label of weekday w (1 = Sunday)
// is entry 21 + w. Each entry comes from the resource picture of its number,
// with an optional double-resolution twin for dense screens. Pictures are
// decoded at their first use, so a clock that shows only the text display
// never pays for them.
class DisplayBitmaps final
{
public:
    static constexpr int Count = 37;

    static constexpr int BigBlank = 10;
    static constexpr int SmallBlank = 21;
    static constexpr int SlotBlank = 29;
    static constexpr int Background = 30;
    static constexpr int AnnounceSign = 31;
    static constexpr int Colon = 32;
    static constexpr int DateSign = 33;
    static constexpr int Bell = 34;
    static constexpr int AmSign = 35;
    static constexpr int PmSign = 36;

    static constexpr int bigDigit(int d) { return d; }
    static constexpr int smallDigit(int d) { return 11 + d; }
    static constexpr int dayLabel(int weekDay) { return 21 + weekDay; }

    // The resource number of an entry ("#10" holds entry 0) and its size.
    static int bitmapNumber(int entry);
    static QSize bitmapSize(int entry);

    // Takes every entry from "<folder>/<number>.png" (and "<number>@2x.png"
    // when present), read at the first image() call. A picture that cannot be
    // read leaves its entry empty.
    void load(const QString& folder = QStringLiteral(":/bitmaps"));
    // Whether the plain pictures have been decoded yet.
    bool decoded() const { return m_plainLoaded; }
    void release();

    // Null when the entry is empty or out of range.
    const QImage& image(int entry) const;
    // The double-resolution picture, null when there is none.
    const QImage& image2x(int entry) const;

private:
    void loadPlain() const;
    void loadDense() const;

    mutable std::array<QImage, Count> m_images;
    mutable std::array<QImage, Count> m_images2x;
    QString m_folder; // empty when nothing is loaded
    mutable bool m_plainLoaded = false;
    mutable bool m_denseLoaded = false;
};

// Makes the display's compiled-in resources available; safe to call often.
void initDisplayResources();
