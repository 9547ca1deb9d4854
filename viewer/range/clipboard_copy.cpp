/*
 * Grabs the part of a rectangle that the widget really shows and lays it on a white image of the
 * full rectangle, which then goes to the clipboard.
 */
#include "viewer/range/clipboard_copy.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "viewer/range/range_geometry.h"

namespace velmor {

int CopyScreenRectToClipboard(QWidget* view, ViewPoint corner1, ViewPoint corner2,
                              Prompter& prompter) {
  const ScreenRect rect = ScreenRectOf(corner1, corner2);
  if (view == nullptr || rect.width == 0 || rect.height == 0) return 0;
  QWidget* source = view;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(view)) source = area->viewport();
  const QRect wanted(rect.x, rect.y, rect.width, rect.height);
  const QRect shown = wanted.intersected(source->rect());
  const qreal ratio = source->devicePixelRatioF();
  // Sized in device pixels, so 100 x 50 at a ratio of 1.5 makes 150 x 75; the ratio set next lets
  // the painter keep working in logical pixels.
  QImage image(wanted.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  bool grabbed = !image.isNull();
  // With a rectangle wholly outside the widget nothing is grabbed; the image stays white and still
  // counts as a success.
  if (grabbed && !shown.isEmpty()) {
    const QPixmap pixels = source->grab(shown);
    grabbed = !pixels.isNull();
    if (grabbed) {
      QPainter painter(&image);
      painter.drawPixmap(shown.topLeft() - wanted.topLeft(), pixels);
    }
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!grabbed || clipboard == nullptr) {
    prompter.ShowMessage("ほかのアプリケーションでクリップボードを使用しています．",
                         MessageIcon::kWarning, "message");
    return 0;
  }
  clipboard->setImage(image);
  return 1;
}

}  // namespace velmor
