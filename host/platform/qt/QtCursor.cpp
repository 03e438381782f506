// Cursors on QCursor: the standard shapes are Qt's, pictures become pixmaps.
#include <QImage>
#include <QPixmap>

#include "host/platform/Application.h"
#include "host/platform/Cursors.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Turns the toolkit's cursor descriptions into QCursor values. Standard kinds are mapped by this
// table, and a Picture kind is built from its own pixels and hot spot in ToQCursor, which tests
// for it before coming here. A null cursor and a kind without an entry both end as the arrow.
Qt::CursorShape ShapeOf(TCursorKind kind) {
  switch (kind) {
    case TCursorKind::Forbidden: return Qt::ForbiddenCursor;
    case TCursorKind::SizeHor: return Qt::SizeHorCursor;
    case TCursorKind::SizeVer: return Qt::SizeVerCursor;
    case TCursorKind::SizeFDiag: return Qt::SizeFDiagCursor;
    case TCursorKind::SizeBDiag: return Qt::SizeBDiagCursor;
    case TCursorKind::SizeAll: return Qt::SizeAllCursor;
    case TCursorKind::Cross: return Qt::CrossCursor;
    case TCursorKind::IBeam: return Qt::IBeamCursor;
    case TCursorKind::UpArrow: return Qt::UpArrowCursor;
    case TCursorKind::Wait: return Qt::WaitCursor;
    case TCursorKind::Busy: return Qt::BusyCursor;
    case TCursorKind::PointingHand: return Qt::PointingHandCursor;
    case TCursorKind::WhatsThis: return Qt::WhatsThisCursor;
    case TCursorKind::Blank: return Qt::BlankCursor;
    case TCursorKind::DragMove: return Qt::DragMoveCursor;
    case TCursorKind::DragCopy: return Qt::DragCopyCursor;
    case TCursorKind::SplitH: return Qt::SplitHCursor;
    case TCursorKind::SplitV: return Qt::SplitVCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

QCursor ToQCursor(const TCursorShape* cursor) {
  if (cursor == nullptr) return QCursor(Qt::ArrowCursor);
  if (cursor->Kind() != TCursorKind::Picture) return QCursor(ShapeOf(cursor->Kind()));
  // A QPixmap needs a running application, so it is ensured before the picture is converted.
  EnsureApplication();
  // The image only wraps the cursor's pixels, with rows of Width * 4 bytes and no padding: 32
  // pixels make 128 bytes. The pixmap below takes its own copy, so the pixels need to last no
  // longer than this call.
  const QImage image(reinterpret_cast<const uchar*>(cursor->Pixels()), cursor->Width(), cursor->Height(),
                     qsizetype(cursor->Width()) * 4, QImage::Format_ARGB32);
  return QCursor(QPixmap::fromImage(image), cursor->Hot().X, cursor->Hot().Y);
}

}  // namespace platform
