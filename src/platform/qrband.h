#pragma once
// A report band: a white area of fixed size holding the report's elements,
// drawn in the order they were added.
#include "platform/qrchart.h"
#include "platform/qrimage.h"
#include "platform/qrlabel.h"
#include "platform/qrrichtext.h"
#include "platform/qrshape.h"

#include <QColor>
#include <QSizeF>
#include <deque>
#include <variant>

using TQRElement = std::variant<TQRLabel, TQRShape, TQRImage, TQRRichText, TQRChart>;

class TQRBand
{
public:
    QSizeF size;  // millimetres
    QColor color = Qt::white;

    // Adds an element on top of the others; the reference stays valid for
    // the band's life.
    template <typename Element>
    Element &add(Element element)
    {
        return std::get<Element>(m_elements.emplace_back(std::move(element)));
    }

    const std::deque<TQRElement> &elements() const { return m_elements; }

private:
    std::deque<TQRElement> m_elements;
};
