#pragma once
// Contrast as WCAG 2 measures it, for tests that check what a player with
// low vision can read on rendered pixels: the relative luminance of a
// colour, the ratio of two (1 to 21; AA asks 4.5 for text, AAA 7), and the
// colours of a rendered area by how many pixels show them, to find its
// ground (the most common) and its ink.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// 0 for black to 1 for white, from the sRGB channels.
inline double RelativeLuminance(QRgb Colour)
{
    auto linear = [](int Channel) {
        const double c = Channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(Colour)) + 0.7152 * linear(qGreen(Colour)) + 0.0722 * linear(qBlue(Colour));
}

// The lighter colour's luminance against the darker's, each plus 0.05.
inline double ContrastRatio(QRgb A, QRgb B)
{
    const double a = RelativeLuminance(A) + 0.05, b = RelativeLuminance(B) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

struct TColourShare {
    QRgb Colour; // opaque
    int Pixels;
};

// The colours of Area of a rendered picture (taken as opaque), the most
// common first; equally common ones in colour order, so the result is the
// same on every run.
inline std::vector<TColourShare> ColoursByShare(const QImage &Picture, const QRect &Area)
{
    const QImage image = Picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    const QRect area = Area & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    std::vector<TColourShare> shares;
    for (const auto &[colour, pixels] : counts)
        shares.push_back({colour, pixels});
    std::stable_sort(shares.begin(), shares.end(),
                     [](const TColourShare &a, const TColourShare &b) { return a.Pixels > b.Pixels; });
    return shares;
}

// The most common colour of Area that differs from its ground (its most
// common colour) by at least MinRatio: the ink of text or of a mark drawn
// there, skipping the blends at its edges that lie close to the ground.
// The ground itself when nothing differs that much.
inline QRgb InkOf(const QImage &Picture, const QRect &Area, double MinRatio = 1.5)
{
    const std::vector<TColourShare> shares = ColoursByShare(Picture, Area);
    if (shares.empty())
        return 0;
    for (const TColourShare &share : shares)
        if (ContrastRatio(share.Colour, shares.front().Colour) >= MinRatio)
            return share.Colour;
    return shares.front().Colour;
}
