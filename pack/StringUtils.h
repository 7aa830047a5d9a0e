#pragma once
// String routines of the control pack used by the text layout.

#include <QString>
#include <QStringList>

namespace Ferrow {

// Cuts Text at every occurrence of Separator and returns, in order, the text
// before each separator and then the rest. Adjacent separators give empty
// pieces; a text without the separator (also an empty one) is one piece.
// An empty Separator gives the whole text as one piece.
QStringList SplitString(const QString &Text, const QString &Separator);

// Walks Pieces from first to last (also over pieces inserted on the way) and
// gives every carriage return a piece of its own: a piece whose first CR is at
// index k > 0 is cut before it, one starting with a CR is cut after it, and
// the second part becomes the next piece. What follows a CR (normally a line
// feed) thus starts the next piece.
void SeparateCarriageReturns(QStringList &Pieces);

} // namespace Ferrow
