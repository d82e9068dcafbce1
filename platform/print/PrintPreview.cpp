/*
 * Paints one page of a TPageSource at a time into an image inside a scroll area, and surrounds
 * that view with a window of navigation, zoom, print, setup and save controls. A change of page,
 * zoom or fitted size goes through Render, and the view reports back through OnPageChange and
 * OnStatusChange, which the dialog uses to keep its page box and status line in step. The source
 * is held by pointer, so it must outlive the window that shows it. ShowPreview runs the window
 * modally unless a hook is installed, in which case the hook receives it.
 */
#include "PrintPreview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// A function-local static is built on first use, so a hook can be installed at any time, even
// while other statics are still being set up.
std::function<void(TPrintPreviewDialog &)> &PreviewHook() {
  static std::function<void(TPrintPreviewDialog &)> hook;
  return hook;
}

}  // namespace

// setWidget hands the label to the scroll area, which deletes it. The resizable setting lets the
// label fill the viewport, so a page smaller than the window stays centred.
TPreviewWidget::TPreviewWidget(QWidget *parent) : QScrollArea(parent), canvas(new QLabel) {
  canvas->setAlignment(Qt::AlignCenter);
  setWidget(canvas);
  setWidgetResizable(true);
  setAlignment(Qt::AlignCenter);
  setBackgroundRole(QPalette::Dark);
}

// The index returns to 0 before drawing, so a position from a longer document is not applied to a
// shorter one. A null source is accepted and shows the "no pages" text. OnPageChange is not called
// here, so the dialog syncs its page box itself.
void TPreviewWidget::SetSource(const TPageSource *pageSource) {
  source = pageSource;
  page = 0;
  Render();
}

int TPreviewWidget::PageCount() const { return source ? source->PageCount() : 0; }

void TPreviewWidget::GotoPage(int pageNo) {
  // pageNo counts from 1 and page from 0: with 3 pages, 9 is clamped to 3 and becomes index 2. The
  // inner max keeps the clamp's upper bound from falling below its lower one when there are no
  // pages.
  const int target = std::clamp(pageNo, 1, std::max(1, PageCount())) - 1;
  // PriorPage on the first page asks for 0, which clamps to index 0 and ends here, with no repaint
  // and no callback.
  if (target == page) return;
  page = target;
  Render();
  if (OnPageChange) OnPageChange();
}

void TPreviewWidget::SetZoom(TZoomMode mode, int zoomPercent) {
  zoomMode = mode;
  percent = std::max(1, zoomPercent);
  Render();
}

// At 96 dpi and 150 percent the result is 96 / 72 * 1.5 = 2 pixels per point. The fitted modes
// ignore the percentage and divide the free viewport by the page size. Without pages there is no
// size to ask for, so the percentage formula serves every mode.
double TPreviewWidget::Scale() const {
  const double screen = logicalDpiX() / 72.0;
  if (!source || PageCount() == 0 || zoomMode == TZoomMode::Percent) return screen * percent / 100.0;
  const QSizeF size = source->PageSizePoints(page);
  // Thirty pixels are kept free around the page. In a very small window the remainder can be zero
  // or negative, and the 0.05 floor below keeps the scale positive.
  const QSize room = viewport()->size() - QSize(30, 30);
  const double byWidth = room.width() / size.width();
  if (zoomMode == TZoomMode::PageWidth) return std::max(0.05, byWidth);
  return std::max(0.05, std::min(byWidth, room.height() / size.height()));
}

QString TPreviewWidget::Status() const {
  return PageCount() == 0 ? QStringLiteral("Sem páginas") : QStringLiteral("Página %1 de %2").arg(page + 1).arg(PageCount());
}

void TPreviewWidget::resizeEvent(QResizeEvent *event) {
  QScrollArea::resizeEvent(event);
  // A percentage does not depend on the window's size, so the fitted modes alone need a new
  // drawing.
  if (zoomMode != TZoomMode::Percent) Render();
}

void TPreviewWidget::Render() {
  if (!source || PageCount() == 0) {
    canvas->setPixmap(QPixmap());
    canvas->setText(QStringLiteral("Sem páginas"));
  } else {
    const double scale = Scale();
    const QSizeF size = source->PageSizePoints(page) * scale;
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // A point is 1/72 inch, so a scale of 2 means 144 dpi, stored as 5669 dots per metre. The
    // image carries this resolution so that fonts sized in points come out in proportion to the
    // page.
    const double dpi = 72.0 * scale;
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    source->PaintPage(painter, page, dpi);
    painter.end();
    canvas->setPixmap(QPixmap::fromImage(image));
  }
  // Called on each drawing, including one caused by a resize, so a text put in the dialog's status
  // line by ShowStatus lasts until the next redraw.
  if (OnStatusChange) OnStatusChange();
}

TPrintPreviewDialog::TPrintPreviewDialog(const TPageSource &source, const QString &title, QWidget *parent)
    : QDialog(parent),
      viewer(new TPreviewWidget),
      printButton(new QToolButton),
      setupButton(new QToolButton),
      saveButton(new QToolButton),
      pageBox(new QSpinBox),
      zoomBox(new QComboBox),
      status(new QLabel) {
  setObjectName(QStringLiteral("PrintPreview"));
  viewer->setObjectName(QStringLiteral("Viewer"));
  pageBox->setObjectName(QStringLiteral("PageBox"));
  zoomBox->setObjectName(QStringLiteral("ZoomBox"));
  status->setObjectName(QStringLiteral("Status"));
  setWindowTitle(title);
  auto *bar = new QHBoxLayout;
  auto button = [&](QToolButton *b, const QString &name, const QString &text, const QString &hint,
                    std::function<void()> action) {
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    // The action is captured by copy because the helper's parameter is gone by the time of a
    // click.
    connect(b, &QToolButton::clicked, this, [this, action] { Run(action); });
    bar->addWidget(b);
    return b;
  };
  button(new QToolButton, QStringLiteral("First"), QStringLiteral("|<"), QStringLiteral("Primeira página"),
         [this] { viewer->FirstPage(); });
  button(new QToolButton, QStringLiteral("Prior"), QStringLiteral("<"), QStringLiteral("Página anterior"),
         [this] { viewer->PriorPage(); });
  bar->addWidget(pageBox);
  button(new QToolButton, QStringLiteral("Next"), QStringLiteral(">"), QStringLiteral("Próxima página"),
         [this] { viewer->NextPage(); });
  button(new QToolButton, QStringLiteral("Last"), QStringLiteral(">|"), QStringLiteral("Última página"),
         [this] { viewer->LastPage(); });
  // The order matters: the handler below takes index 0 and 1 as the fitted modes and reads the
  // others from their text, "150%" losing its last character to give 150. Index 0 is also the mode
  // the view starts in.
  zoomBox->addItems({QStringLiteral("Largura da página"), QStringLiteral("Página inteira"), "50%", "75%", "100%", "150%",
                     "200%"});
  zoomBox->setToolTip(QStringLiteral("Zoom"));
  connect(zoomBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index == 0) viewer->SetZoom(TZoomMode::PageWidth);
    else if (index == 1) viewer->SetZoom(TZoomMode::WholePage);
    else viewer->SetZoom(TZoomMode::Percent, zoomBox->itemText(index).chopped(1).toInt());
  });
  bar->addWidget(zoomBox);
  bar->addStretch();
  // OnPrint, OnSetup and OnSave are looked up at the click, so the caller can assign them after
  // construction.
  button(printButton, QStringLiteral("Print"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), [this] {
    if (OnPrint) OnPrint();
  });
  button(setupButton, QStringLiteral("Setup"), QStringLiteral("Configurar"), QStringLiteral("Configurar a impressão"),
         [this] {
           if (OnSetup) OnSetup();
         });
  button(saveButton, QStringLiteral("Save"), QStringLiteral("Salvar"), QStringLiteral("Salvar em PDF"), [this] {
    if (OnSave) OnSave();
  });
  button(new QToolButton, QStringLiteral("Close"), QStringLiteral("Fechar"), QStringLiteral("Fechar a janela"),
         [this] { accept(); });

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(viewer, 1);
  layout->addWidget(status);
  // Both callbacks are in place before SetSource, so its first drawing already fills the status
  // line.
  viewer->OnPageChange = [this] { SyncPage(); };
  viewer->OnStatusChange = [this] { status->setText(viewer->Status()); };
  viewer->SetSource(&source);
  // The range is 0 to 0 without pages. It is set before valueChanged is connected, so its own
  // adjustment of the value does not reach the view.
  pageBox->setRange(source.PageCount() ? 1 : 0, source.PageCount());
  connect(pageBox, &QSpinBox::valueChanged, this, [this](int value) { viewer->GotoPage(value); });
  SyncPage();
  resize(900, 700);
}

// Exceptions must not travel through Qt's event loop, so a failed action ends in a message here
// and the window stays open. The text is read as UTF-8, which is how EPrinterError stores it.
void TPrintPreviewDialog::Run(const std::function<void()> &action) {
  try {
    action();
  } catch (const std::exception &e) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
  }
}

void TPrintPreviewDialog::showEvent(QShowEvent *event) {
  // Decided when the window is shown, because OnSave is still empty while the constructor runs.
  saveButton->setVisible(bool(OnSave));
  QDialog::showEvent(event);
}

QString TPrintPreviewDialog::StatusText() const { return status->text(); }

void TPrintPreviewDialog::ShowStatus(const QString &text) { status->setText(text); }

void TPrintPreviewDialog::SyncPage() {
  // Without the blocker, setValue would emit valueChanged and send the view a second GotoPage for
  // a move it has just made.
  const QSignalBlocker block(pageBox);
  pageBox->setValue(viewer->AbsolutePageNo());
  status->setText(viewer->Status());
}

// Passing an empty function removes the hook, and ShowPreview goes back to running the window.
void SetPreviewHook(std::function<void(TPrintPreviewDialog &)> hook) { PreviewHook() = std::move(hook); }
bool HasPreviewHook() { return bool(PreviewHook()); }

void ShowPreview(TPrintPreviewDialog &dialog) {
  if (PreviewHook()) PreviewHook()(dialog);
  else dialog.exec();
}
