#pragma once
#include <QDialog>
#include <QScrollArea>
#include <QSizeF>
#include <functional>

class QComboBox;
class QLabel;
class QPainter;
class QSpinBox;
class QToolButton;

// What a preview shows: pages of some size, painted on a device of the given
// resolution (the painter is not scaled).
class TPageSource {
public:
  virtual ~TPageSource() = default;
  virtual int PageCount() const = 0;
  virtual QSizeF PageSizePoints(int pageIndex) const = 0;
  virtual void PaintPage(QPainter &painter, int pageIndex, double dotsPerInch) const = 0;
};

enum class TZoomMode { PageWidth, WholePage, Percent };

// The page view: one page at a time, scrolled and zoomed.
class TPreviewWidget : public QScrollArea {
public:
  explicit TPreviewWidget(QWidget *parent = nullptr);
  void SetSource(const TPageSource *source);  // not owned

  int PageCount() const;
  int AbsolutePageNo() const { return page + 1; }  // 1-based; 0 without pages
  void GotoPage(int pageNo);                       // clamped to the pages there are
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(page); }
  void NextPage() { GotoPage(page + 2); }
  void LastPage() { GotoPage(PageCount()); }
  void SetZoom(TZoomMode mode, int percent = 100);
  TZoomMode ZoomMode() const { return zoomMode; }
  double Scale() const;  // screen pixels per point
  QString Status() const;

  std::function<void()> OnPageChange;
  std::function<void()> OnStatusChange;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void Render();
  const TPageSource *source = nullptr;
  QLabel *canvas;
  int page = 0;
  TZoomMode zoomMode = TZoomMode::PageWidth;
  int percent = 100;
};

// The preview window of printed jobs, reports and PDF documents: page navigation,
// zoom, print, save and close. Its parts carry object names ("PrintPreview",
// "Viewer", "PageBox", "ZoomBox", "Print", "Setup", "Save", "Status") so that a
// window can be found and read from outside its module.
class TPrintPreviewDialog : public QDialog {
public:
  TPrintPreviewDialog(const TPageSource &source, const QString &title, QWidget *parent = nullptr);
  TPreviewWidget *Viewer() const { return viewer; }
  QToolButton *PrintButton() const { return printButton; }
  QToolButton *SetupButton() const { return setupButton; }
  QToolButton *SaveButton() const { return saveButton; }
  QSpinBox *PageBox() const { return pageBox; }
  QComboBox *ZoomBox() const { return zoomBox; }
  // The status line: the page shown, or what an action did ("Enviado para ...").
  QString StatusText() const;
  void ShowStatus(const QString &text);

  // Run when their buttons are clicked; a failure is shown in the window. The save
  // button shows only while OnSave is set.
  std::function<void()> OnPrint;
  std::function<void()> OnSetup;
  std::function<void()> OnSave;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void SyncPage();
  void Run(const std::function<void()> &action);
  TPreviewWidget *viewer;
  QToolButton *printButton;
  QToolButton *setupButton;
  QToolButton *saveButton;
  QSpinBox *pageBox;
  QComboBox *zoomBox;
  QLabel *status;
};

// Shows a preview modally. Headless runs and tests install a hook that is
// called with the window instead of running it.
void ShowPreview(TPrintPreviewDialog &dialog);
void SetPreviewHook(std::function<void(TPrintPreviewDialog &)> hook);
bool HasPreviewHook();
