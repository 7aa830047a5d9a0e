/*
 * Cuts text into pieces for the text layout. SplitString resumes its indexOf scan just past each
 * match. SeparateCarriageReturns edits the list in place and revisits the pieces it inserts.
 */
#include "pack/StringUtils.h"

namespace Ferrow {

QStringList SplitString(const QString &Text, const QString &Separator)
{
    if (Separator.isEmpty())
        return {Text};
    QStringList pieces;
    qsizetype from = 0;
    for (qsizetype at = Text.indexOf(Separator); at >= 0; at = Text.indexOf(Separator, from)) {
        pieces.append(Text.mid(from, at - from));
        from = at + Separator.size();
    }
    pieces.append(Text.mid(from));
    return pieces;
}

void SeparateCarriageReturns(QStringList &Pieces)
{
    for (qsizetype i = 0; i < Pieces.size(); ++i) {
        const QString piece = Pieces[i];
        const qsizetype k = piece.indexOf(QLatin1Char('\r'));
        if (k < 0)
            continue;
        // For example, "ab\rc" gives "ab" and then "\rc", which the next turn cuts into "\r" and
        // "c".
        const qsizetype cut = (k == 0) ? 1 : k;
        if (cut >= piece.size())
            continue; // already a lone carriage return
        Pieces[i] = piece.left(cut);
        Pieces.insert(i + 1, piece.mid(cut));
    }
}

} // namespace Ferrow
