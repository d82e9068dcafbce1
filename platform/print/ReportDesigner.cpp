/*
 * Lets a user edit a live report: an outline tree, a page view and a property form show the same
 * bands and items, and edits go straight into the report objects. Select is the hub, setting the
 * selection and then refilling the tree and the form from it. Edits come back through
 * ApplyProperties, the mouse, the keys or the buttons, and end in Changed, which marks the design
 * as unsaved. The loading flag mutes the signals that the window's own refreshes cause. Writing
 * the design out is left to the OnSave callback, and closing asks OnCloseQuery while changes are
 * unsaved.
 */
#include "ReportDesigner.h"

#include "ReportComponents.h"
#include "ReportFonts.h"
#include "ReportTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Scale of the page view, which all drawing and mouse code shares: an item 50 mm wide is 200
// pixels wide on screen.
constexpr double kPixelsPerMm = 4;
constexpr int kStrip = 18;   // band caption above each band's area
constexpr int kMargin = 12;  // around the page view
constexpr double kStep = 0.5;

// Rounds to the nearest half millimetre: 7.3 becomes 7.5 and 7.2 becomes 7.0.
double Snap(double mm) { return std::round(mm / kStep) * kStep; }

// Indexed by TDesignBandKind, so the order must match both that enum and the band type table in
// AddBand.
const char *const kBandKindNames[] = {"Título", "Cabeçalho de página", "Cabeçalho de colunas", "Grupo", "Detalhe", "Subdetalhe", "Sumário", "Rodapé de página"};
// Indexed by TDesignItemKind; the toolbar buttons, the outline and the item kinds all rely on this
// order.
const char *const kItemKindNames[] = {"Texto", "Campo", "Expressão", "Linha", "Imagem", "Código de barras"};

QString BandTypeName(const TReportBand *band) {
  switch (band->BandType()) {
    case rbTitle: return QStringLiteral("Título");
    case rbPageHeader: return QStringLiteral("Cabeçalho de página");
    case rbColumnHeader: return QStringLiteral("Cabeçalho de colunas");
    case rbDetail: return QStringLiteral("Detalhe");
    case rbPageFooter: return QStringLiteral("Rodapé de página");
    case rbSummary: return QStringLiteral("Sumário");
    case rbGroupHeader: return QStringLiteral("Cabeçalho de grupo");
    case rbGroupFooter: return QStringLiteral("Rodapé de grupo");
    case rbSubDetail: return QStringLiteral("Subdetalhe");
    case rbChild: return QStringLiteral("Filha");
  }
  return {};
}

// A group is found from either of its bands. Null means the band belongs to no group, which
// callers use to tell group bands from the rest.
TReportGroup *GroupOf(const TCustomReport &report, const TReportBand *band) {
  for (TReportGroup *group : report.Groups())
    if (group->HeaderBand() == band || group->FooterBand() == band) return group;
  return nullptr;
}

}  // namespace

// ---- the page view

class TReportDesigner::Page : public QWidget {
public:
  // Strong focus lets a click or the Tab key bring the arrow keys here. With tracking off, move
  // events arrive only while a button is held, which is when a drag can be under way.
  explicit Page(TReportDesigner &designer) : designer(designer) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
  }

  // One band as drawn: the caption strip and, below it, the area that holds its items, both in
  // widget pixels.
  struct Placed {
    TReportBand *band;
    QRect strip, area;
  };

  // Places the bands from top to bottom, and does so afresh on each call, so painting and hit
  // testing can't work from stale positions after an edit. A first band 10 mm high gets its strip
  // at y 12 and its 40 pixel area at y 30; that area ends at pixel 69, so the next strip starts at
  // 70.
  std::vector<Placed> Layout() const {
    std::vector<Placed> placed;
    int y = kMargin;
    // Spans the content width and not the paper width, so an item with Left 0 sits at the left
    // edge of the white area.
    const int width = int(designer.report.ContentWidth() * kPixelsPerMm);
    for (TReportBand *band : TemplateBandOrder(designer.report)) {
      const QRect strip(kMargin, y, width, kStrip);
      // At least one pixel, so a band of height zero still has an area; its strip remains there to
      // be clicked.
      const QRect area(kMargin, y + kStrip, width, std::max(1, int(std::lround(band->Height() * kPixelsPerMm))));
      placed.push_back({band, strip, area});
      y = area.bottom() + 1;
    }
    return placed;
  }

  QRect AreaOf(const TReportBand *band) const {
    for (const Placed &p : Layout())
      if (p.band == band) return p.area;
    return {};
  }

  // Turns an item's millimetres, which count from its band's corner, into widget pixels: Left 5
  // and Top 2 land 20 pixels right of and 8 below the area's corner. The minimum of two pixels
  // keeps very thin items visible and possible to hit.
  QRect ItemRect(const TReportItem *item) const {
    const QRect area = AreaOf(item->Band());
    return QRect(area.left() + int(std::lround(item->Left() * kPixelsPerMm)), area.top() + int(std::lround(item->Top() * kPixelsPerMm)),
                 std::max(2, int(std::lround(item->Width() * kPixelsPerMm))), std::max(2, int(std::lround(item->Height() * kPixelsPerMm))));
  }

  // Must follow a change to band heights or paper size. The scroll area does not resize this
  // widget, so the minimum size set here is what makes room for all the bands.
  void Resize() {
    const auto placed = Layout();
    const int bottom = placed.empty() ? kMargin : placed.back().area.bottom();
    setMinimumSize(int(designer.report.ContentWidth() * kPixelsPerMm) + 2 * kMargin, bottom + kMargin);
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
    for (const Placed &placed : Layout()) {
      // The strip lights up only when the band itself is selected; with an item selected, the
      // item's frame shows the selection instead.
      p.fillRect(placed.strip, placed.band == designer.selectedBand && !designer.selectedItem ? QColor(0x9c, 0xc3, 0xe6) : QColor(0xe8, 0xe8, 0xe8));
      p.setPen(Qt::darkGray);
      p.drawRect(placed.strip.adjusted(0, 0, -1, -1));
      QFont caption = font();
      caption.setPixelSize(11);
      p.setFont(caption);
      p.setPen(Qt::black);
      p.drawText(placed.strip.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, designer.Describe(placed.band));
      p.fillRect(placed.area, Qt::white);
      // Items may reach past their band's height, and the clip keeps them from painting over the
      // bands around it.
      p.setClipRect(placed.area);
      for (TReportItem *item : placed.band->Items()) PaintItem(p, item);
      p.setClipping(false);
    }
  }

  void PaintItem(QPainter &p, TReportItem *item) const {
    const QRect r = ItemRect(item);
    switch (KindOf(item)) {
      case dkLine: {
        auto *shape = static_cast<TReportShape *>(item);
        // Thin pens are raised to one pixel: 0.1 mm would come to 0.4 pixels at this scale.
        p.setPen(QPen(Qt::black, std::max(1.0, shape->PenWidth() * kPixelsPerMm)));
        p.setBrush(Qt::NoBrush);
        switch (shape->Shape()) {
          case qrsHorLine: p.drawLine(r.left(), r.center().y(), r.right(), r.center().y()); break;
          case qrsVertLine: p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom()); break;
          case qrsRectangle: p.drawRect(r); break;
          case qrsTopAndBottom:
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            break;
          case qrsRightAndLeft:
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.drawLine(r.topRight(), r.bottomRight());
            break;
        }
        break;
      }
      case dkImage: {
        const QImage &picture = static_cast<TReportImage *>(item)->Picture();
        if (!picture.isNull()) p.drawImage(QRectF(r), picture);
        break;
      }
      case dkBarCode: {
        auto *code = static_cast<TReportBarCode *>(item);
        // A real symbol is drawn only for fixed data that BarCodeFault accepts. A bar code bound
        // to a field has no value at design time, so it gets a grey box with its description, as
        // does empty or unusable data.
        if (code->DataField().isEmpty() && !code->Data().isEmpty() && BarCodeFault(code->BarCodeType(), code->Data()).isEmpty()) {
          TBarCode symbol(code->BarCodeType(), code->Data());
          // A negative quiet zone means none was set, and the symbol keeps its own.
          if (code->QuietZone() >= 0) symbol.SetQuietZone(code->QuietZone());
          symbol.Paint(p, r);
        } else {
          p.fillRect(r, QColor(0xf0, 0xf0, 0xf0));
          p.setPen(Qt::darkGray);
          p.drawText(r, Qt::AlignCenter, designer.Describe(item));
        }
        break;
      }
      default: {
        const TReportFont &f = item->Font();
        QFont font(f.Name.contains(QLatin1String("Courier"), Qt::CaseInsensitive) ? printfonts::MonoFamily() : printfonts::SansFamily());
        // Points become pixels by way of millimetres, so text keeps its proportion to the bands:
        // 10 points is about 3.53 mm, or 14 pixels. The floor of four pixels keeps tiny fonts from
        // vanishing.
        font.setPixelSize(std::max(4, int(std::lround(f.Size * 25.4 / 72 * kPixelsPerMm))));
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline);
        p.setFont(font);
        // Fixed text is black; fields and expressions are blue, since what shows is their
        // description and not a value.
        p.setPen(KindOf(item) == dkText ? Qt::black : QColor(0x00, 0x40, 0x90));
        const int align = item->Alignment() == reportalign::Right ? Qt::AlignRight : item->Alignment() == reportalign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(r, align | Qt::AlignTop | (item->WordWrap() ? Qt::TextWordWrap : 0), designer.Describe(item));
        break;
      }
    }
    // The frame is drawn after the content, so neither an image nor a placeholder can hide it.
    const bool selected = item == designer.selectedItem;
    p.setBrush(Qt::NoBrush);
    p.setPen(selected ? QPen(QColor(0x1e, 0x64, 0xc8), 2) : QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // The resize handle. The press handler accepts a slightly larger square around the same
    // corner.
    if (selected) p.fillRect(QRect(r.bottomRight() - QPoint(5, 5), QSize(6, 6)), QColor(0x1e, 0x64, 0xc8));
  }

  void mousePressEvent(QMouseEvent *event) override {
    setFocus();
    const QPoint at = event->position().toPoint();
    for (const Placed &placed : Layout()) {
      if (!placed.strip.contains(at) && !placed.area.contains(at)) continue;
      const auto items = placed.band->Items();
      // Items are painted first to last, so searching backwards picks the one on top where several
      // overlap.
      for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const QRect r = ItemRect(*it);
        // Two pixels of slack on each side make thin lines easier to hit.
        if (!r.adjusted(-2, -2, 2, 2).contains(at)) continue;
        designer.Select(placed.band, *it);
        // A press on the bottom right corner resizes and one anywhere else on the item moves it.
        // The corner square is 9 pixels wide and reaches just outside the item, so even a small
        // item can be grabbed there.
        drag = QRect(r.bottomRight() - QPoint(6, 6), QSize(9, 9)).contains(at) ? Resizing : Moving;
        grabbed = at;
        // The geometry at the press is kept in millimetres, as mouse moves are measured from it
        // and not from the item's last position.
        start = QRectF((*it)->Left(), (*it)->Top(), (*it)->Width(), (*it)->Height());
        return;
      }
      designer.Select(placed.band);
      return;
    }
    designer.Select(nullptr);
  }

  void mouseMoveEvent(QMouseEvent *event) override {
    TReportItem *item = designer.selectedItem;
    if (drag == None || !item) return;
    // Distance from the press point in millimetres. As it is added to the starting geometry,
    // snapping errors do not build up: an item at Left 3 dragged 10 pixels moves by 2.5 mm to 5.5,
    // however many events that takes.
    const QPointF delta = QPointF(event->position().toPoint() - grabbed) / kPixelsPerMm;
    if (drag == Moving) {
      item->SetLeft(std::max(0.0, Snap(start.left() + delta.x())));
      item->SetTop(std::max(0.0, Snap(start.top() + delta.y())));
    } else {
      // Sizes stop at one grid step, so a drag past the opposite edge cannot make the item vanish
      // or turn its size negative.
      item->SetWidth(std::max(kStep, Snap(start.width() + delta.x())));
      item->SetHeight(std::max(kStep, Snap(start.height() + delta.y())));
    }
    // Only noted here; the design is marked as changed and the form refilled once, when the button
    // is released.
    moved = true;
    update();
  }

  // A click gives this widget the focus, so keys arrive here and are passed on to the designer,
  // which moves, resizes or deletes the selection.
  void keyPressEvent(QKeyEvent *event) override { designer.keyPressEvent(event); }

  void mouseReleaseEvent(QMouseEvent *) override {
    // A plain click selects without moving anything and so leaves the design unmodified.
    if (moved) {
      moved = false;
      designer.Changed();
      designer.ShowProperties();
    }
    drag = None;
  }

private:
  TReportDesigner &designer;
  enum { None, Moving, Resizing } drag = None;
  QPoint grabbed;
  QRectF start;
  bool moved = false;
};

// ---- the window

TReportDesigner::TReportDesigner(TCustomReport &report, const QString &caption, QWidget *parent)
    : QDialog(parent), report(report), page(new Page(*this)) {
  setWindowTitle(caption);
  resize(1100, 760);

  // Widgets are created without a parent here and below; the layouts, the splitter and the scroll
  // area adopt them, so they are deleted with the window.
  auto *tools = new QHBoxLayout;
  bandKindBox = new QComboBox;
  for (const char *name : kBandKindNames) bandKindBox->addItem(QString::fromUtf8(name));
  bandKindBox->setCurrentIndex(dbDetail);
  auto button = [&](const QString &text) {
    auto *b = new QToolButton;
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addWidget(b);
    return b;
  };
  tools->addWidget(bandKindBox);
  addBandButton = button(QStringLiteral("Incluir banda"));
  tools->addSpacing(12);
  // The button's index doubles as the item kind when the clicks are connected further down.
  for (int k = 0; k < 6; ++k) itemButtons[k] = button(QString::fromUtf8(kItemKindNames[k]));
  tools->addSpacing(12);
  deleteButton = button(QStringLiteral("Excluir"));
  tools->addStretch();
  saveButton = button(QStringLiteral("Salvar"));
  closeButton = button(QStringLiteral("Fechar"));

  outline = new QTreeWidget;
  outline->setHeaderHidden(true);
  outline->setMinimumWidth(220);

  auto *scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto *properties = new QWidget;
  form = new QFormLayout(properties);
  auto spin = [](double min, double max, double step, int decimals) {
    auto *box = new QDoubleSpinBox;
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    // With keyboard tracking off, typing 120 reports one value when the entry is finished and not
    // 1, 12 and 120 in turn, each of which would be written to the report.
    box->setKeyboardTracking(false);
    return box;
  };
  leftBox = spin(0, 2000, kStep, 2);
  topBox = spin(0, 2000, kStep, 2);
  widthBox = spin(0, 2000, kStep, 2);
  heightBox = spin(0, 2000, kStep, 2);
  textBox = new QLineEdit;
  fieldBox = new QLineEdit;
  formatBox = new QLineEdit;
  pipelineBox = new QComboBox;
  fontSizeBox = spin(4, 72, 1, 1);
  boldBox = new QCheckBox;
  alignBox = new QComboBox;
  alignBox->addItems({QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centro")});  // reportalign order
  symbologyBox = new QComboBox;
  symbologyBox->addItems({QStringLiteral("Code 128"), QStringLiteral("Interleaved 2 of 5"), QStringLiteral("Código QR")});  // TBarCodeType order
  moduleBox = spin(0, 5, 0.01, 3);
  shapeBox = new QComboBox;
  shapeBox->addItems({QStringLiteral("Retângulo"), QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Acima e abaixo"),
                      QStringLiteral("Esquerda e direita")});  // TReportShapeType order
  imageFileBox = new QLineEdit;
  form->addRow(QStringLiteral("Esquerda"), leftBox);
  form->addRow(QStringLiteral("Topo"), topBox);
  form->addRow(QStringLiteral("Largura"), widthBox);
  form->addRow(QStringLiteral("Altura"), heightBox);
  form->addRow(QStringLiteral("Texto"), textBox);
  form->addRow(QStringLiteral("Campo"), fieldBox);
  form->addRow(QStringLiteral("Fonte de dados"), pipelineBox);
  form->addRow(QStringLiteral("Formato"), formatBox);
  form->addRow(QStringLiteral("Tamanho da fonte"), fontSizeBox);
  form->addRow(QStringLiteral("Negrito"), boldBox);
  form->addRow(QStringLiteral("Alinhamento"), alignBox);
  form->addRow(QStringLiteral("Simbologia"), symbologyBox);
  form->addRow(QStringLiteral("Módulo (mm)"), moduleBox);
  form->addRow(QStringLiteral("Forma"), shapeBox);
  form->addRow(QStringLiteral("Arquivo de imagem"), imageFileBox);
  properties->setMinimumWidth(260);

  auto *split = new QSplitter;
  split->addWidget(outline);
  split->addWidget(scroll);
  split->addWidget(properties);
  split->setStretchFactor(1, 1);

  status = new QLabel;
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(split, 1);
  layout->addWidget(status);

  connect(addBandButton, &QToolButton::clicked, this, [this] { AddBand(TDesignBandKind(bandKindBox->currentIndex())); });
  for (int k = 0; k < 6; ++k) connect(itemButtons[k], &QToolButton::clicked, this, [this, k] { AddItem(TDesignItemKind(k)); });
  connect(deleteButton, &QToolButton::clicked, this, [this] { DeleteSelected(); });
  connect(saveButton, &QToolButton::clicked, this, [this] { Save(); });
  connect(closeButton, &QToolButton::clicked, this, [this] { reject(); });
  connect(outline, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
    // Rebuild clears and refills the tree, which also changes the current entry; the flag keeps
    // that from being taken for a user's choice.
    if (loading || !current) return;
    // Band entries carry a band pointer and item entries carry both. The root has neither, so
    // choosing it selects the report itself.
    auto *band = static_cast<TReportBand *>(current->data(0, Qt::UserRole).value<void *>());
    auto *item = static_cast<TReportItem *>(current->data(0, Qt::UserRole + 1).value<void *>());
    Select(band, item);
  });
  // All editors share one handler, which writes the whole form back and not just the editor that
  // changed.
  for (QDoubleSpinBox *box : {leftBox, topBox, widthBox, heightBox, fontSizeBox, moduleBox})
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ApplyProperties(); });
  for (QLineEdit *box : {textBox, fieldBox, formatBox, imageFileBox}) connect(box, &QLineEdit::editingFinished, this, [this] { ApplyProperties(); });
  for (QComboBox *box : {pipelineBox, alignBox, symbologyBox, shapeBox})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { ApplyProperties(); });
  connect(boldBox, &QCheckBox::toggled, this, [this] { ApplyProperties(); });

  Rebuild();
  Select(nullptr);
}

TReportDesigner::~TReportDesigner() = default;

QWidget *TReportDesigner::Canvas() const { return page; }
QRect TReportDesigner::BandRect(const TReportBand *band) const { return page->AreaOf(band); }
QRect TReportDesigner::ItemRect(const TReportItem *item) const { return page->ItemRect(item); }

// The order of the tests matters: TQRExpr is also a TReportDBText, so testing for fields first
// would turn every expression into a field. All shapes count as dkLine, rectangles included, and
// whatever matches none of the tests is treated as text.
TDesignItemKind TReportDesigner::KindOf(const TReportItem *item) {
  if (dynamic_cast<const TQRExpr *>(item)) return dkExpression;
  if (dynamic_cast<const TReportDBText *>(item)) return dkField;
  if (dynamic_cast<const TReportShape *>(item)) return dkLine;
  if (dynamic_cast<const TReportImage *>(item)) return dkImage;
  if (dynamic_cast<const TReportBarCode *>(item)) return dkBarCode;
  return dkText;
}

// Brackets tell bound items from fixed text: a field shows as [VALOR], an expression as
// <SUM(VALOR)>. A bar code shows its field if it has one and its fixed data otherwise.
QString TReportDesigner::Describe(const TReportItem *item) const {
  switch (KindOf(item)) {
    case dkText: return item->Text();
    case dkField: return '[' + static_cast<const TReportDBText *>(item)->DataField() + ']';
    case dkExpression: return '<' + static_cast<const TQRExpr *>(item)->Expression() + '>';
    case dkLine: return QStringLiteral("Linha");
    case dkImage: return QStringLiteral("Imagem");
    case dkBarCode: {
      auto *code = static_cast<const TReportBarCode *>(item);
      return code->DataField().isEmpty() ? code->Data() : '[' + code->DataField() + ']';
    }
  }
  return {};
}

// Adds what sets similar bands apart: the break field for either band of a group, the pipeline
// name for a sub-detail.
QString TReportDesigner::Describe(const TReportBand *band) const {
  QString text = BandTypeName(band);
  if (TReportGroup *group = GroupOf(report, band)) text += QStringLiteral(": ") + group->BreakField();
  if (auto *sub = dynamic_cast<const TReportSubDetail *>(band)) text += QStringLiteral(": ") + PipelineName(sub->DataSource());
  return text;
}

// Fills the tree from the report. Entries hold plain pointers to bands and items, so this must run
// after anything is added or deleted and before the user can click an old entry.
void TReportDesigner::Rebuild() {
  loading = true;
  outline->clear();
  auto *root = new QTreeWidgetItem(outline, {QStringLiteral("Relatório")});
  for (TReportBand *band : TemplateBandOrder(report)) {
    auto *node = new QTreeWidgetItem(root, {Describe(band)});
    node->setData(0, Qt::UserRole, QVariant::fromValue<void *>(band));
    // Making the entry current keeps the tree in step with the selection when that was made on the
    // page; a selected item takes precedence over its band.
    if (band == selectedBand && !selectedItem) outline->setCurrentItem(node);
    for (TReportItem *item : band->Items()) {
      auto *leaf = new QTreeWidgetItem(node, {QString::fromUtf8(kItemKindNames[KindOf(item)]) + QStringLiteral(": ") + Describe(item)});
      leaf->setData(0, Qt::UserRole, QVariant::fromValue<void *>(band));
      leaf->setData(0, Qt::UserRole + 1, QVariant::fromValue<void *>(item));
      if (item == selectedItem) outline->setCurrentItem(leaf);
    }
  }
  if (!selectedBand) outline->setCurrentItem(root);
  outline->expandAll();
  loading = false;
  page->Resize();
}

// Takes a band, an item or, with both null, the report. An item's own band replaces the band
// passed in, so the two can't disagree. The status line is cleared here, so a message meant to
// stay must be set after this call.
void TReportDesigner::Select(TReportBand *band, TReportItem *item) {
  selectedBand = item ? item->Band() : band;
  selectedItem = item;
  status->clear();
  Rebuild();
  ShowProperties();
}

// Hides all rows, then shows and fills those that suit the selection. While loading is set, the
// signals from filling the editors are ignored; otherwise the first setValue would write a
// half-filled form back into the report.
void TReportDesigner::ShowProperties() {
  loading = true;
  auto show = [&](QWidget *field, bool visible, const QString &label = {}) {
    form->setRowVisible(field, visible);
    if (!label.isEmpty())
      if (auto *l = qobject_cast<QLabel *>(form->labelForField(field))) l->setText(label);
  };
  for (QWidget *w : std::initializer_list<QWidget *>{leftBox, topBox, widthBox, heightBox, textBox, fieldBox, pipelineBox, formatBox, fontSizeBox,
                                                     boldBox, alignBox, symbologyBox, moduleBox, shapeBox, imageFileBox})
    show(w, false);
  // The list is refilled each time, with an empty first entry for no pipeline. A source whose name
  // is not in the list yields -1 from findText, which max turns into that empty entry.
  pipelineBox->clear();
  pipelineBox->addItem(QString());
  pipelineBox->addItems(PipelineNames(report));
  auto pipelineOf = [&](const TReportDataSource *source) { pipelineBox->setCurrentIndex(std::max(0, pipelineBox->findText(PipelineName(source)))); };

  if (TReportItem *item = selectedItem) {
    const TDesignItemKind kind = KindOf(item);
    show(leftBox, true);
    show(topBox, true);
    show(widthBox, true);
    show(heightBox, true, QStringLiteral("Altura"));
    leftBox->setValue(item->Left());
    topBox->setValue(item->Top());
    widthBox->setValue(item->Width());
    heightBox->setValue(item->Height());
    if (kind == dkText || kind == dkField || kind == dkExpression) {
      show(fontSizeBox, true);
      show(boldBox, true);
      show(alignBox, true);
      fontSizeBox->setValue(item->Font().Size);
      boldBox->setChecked(item->Font().Bold);
      alignBox->setCurrentIndex(item->Alignment());
    }
    if (kind == dkText) {
      show(textBox, true, QStringLiteral("Texto"));
      textBox->setText(item->Text());
    }
    if (kind == dkField || kind == dkExpression) {
      auto *field = static_cast<TReportDBText *>(item);
      show(fieldBox, true, kind == dkField ? QStringLiteral("Campo") : QStringLiteral("Expressão"));
      fieldBox->setText(kind == dkField ? field->DataField() : static_cast<TQRExpr *>(item)->Expression());
      show(pipelineBox, true);
      pipelineOf(field->DataSource());
      show(formatBox, true);
      formatBox->setText(field->DisplayFormat());
    }
    if (kind == dkLine) {
      show(shapeBox, true);
      shapeBox->setCurrentIndex(static_cast<TReportShape *>(item)->Shape());
    }
    if (kind == dkImage) {
      show(imageFileBox, true);
      // The item holds the picture, not its path, so the box starts empty; ApplyProperties takes
      // an empty path as leaving the picture alone.
      imageFileBox->clear();
    }
    if (kind == dkBarCode) {
      auto *code = static_cast<TReportBarCode *>(item);
      show(symbologyBox, true);
      show(textBox, true, QStringLiteral("Valor"));
      show(fieldBox, true, QStringLiteral("Campo"));
      show(pipelineBox, true);
      show(moduleBox, true);
      show(alignBox, true);
      symbologyBox->setCurrentIndex(code->BarCodeType());
      textBox->setText(code->Data());
      fieldBox->setText(code->DataField());
      pipelineOf(code->DataSource());
      moduleBox->setValue(code->ModuleWidth());
      alignBox->setCurrentIndex(code->Alignment());
    }
  } else if (TReportBand *band = selectedBand) {
    show(heightBox, true, QStringLiteral("Altura"));
    heightBox->setValue(band->Height());
    if (TReportGroup *group = GroupOf(report, band)) {
      show(fieldBox, true, QStringLiteral("Campo de quebra"));
      fieldBox->setText(group->BreakField());
    }
    if (auto *sub = dynamic_cast<TReportSubDetail *>(band)) {
      show(pipelineBox, true);
      pipelineOf(sub->DataSource());
    }
  } else {
    show(widthBox, true);
    show(heightBox, true, QStringLiteral("Altura do papel"));
    show(textBox, true, QStringLiteral("Título"));
    show(pipelineBox, true);
    // The boxes show the paper held upright, so landscape swaps the two values: a landscape page
    // 297 wide and 210 high shows 210 as width and 297 as height.
    widthBox->setValue(report.Orientation() == poPortrait ? report.PageWidth() : report.PageHeight());
    heightBox->setValue(report.Orientation() == poPortrait ? report.PageHeight() : report.PageWidth());
    if (auto *l = qobject_cast<QLabel *>(form->labelForField(widthBox))) l->setText(QStringLiteral("Largura do papel"));
    textBox->setText(report.ReportTitle());
    pipelineOf(report.DataSource());
  }
  // The width row's label was changed if the report was shown before, so it is put back for items
  // and bands.
  if (selectedItem || selectedBand)
    if (auto *l = qobject_cast<QLabel *>(form->labelForField(widthBox))) l->setText(QStringLiteral("Largura"));
  loading = false;
}

// Writes each editor that applies to the selection, not just the edited one. It therefore relies
// on ShowProperties having filled the form for this same selection; stale editors would overwrite
// good values.
void TReportDesigner::ApplyProperties() {
  if (loading) return;
  TppDBPipeline *pipeline = FindPipeline(report, pipelineBox->currentText());
  if (TReportItem *item = selectedItem) {
    const TDesignItemKind kind = KindOf(item);
    item->SetBounds(leftBox->value(), topBox->value(), widthBox->value(), heightBox->value());
    if (kind == dkText || kind == dkField || kind == dkExpression) {
      item->Font().Size = fontSizeBox->value();
      item->Font().Bold = boldBox->isChecked();
      item->SetAlignment(alignBox->currentIndex());
    }
    if (kind == dkText) static_cast<TReportLabel *>(item)->SetCaption(textBox->text());
    if (kind == dkField || kind == dkExpression) {
      auto *field = static_cast<TReportDBText *>(item);
      if (kind == dkField) field->SetDataField(fieldBox->text().trimmed());
      else static_cast<TQRExpr *>(item)->SetExpression(fieldBox->text().trimmed());
      field->SetDataSource(pipeline);
      field->SetDisplayFormat(formatBox->text());
    }
    if (kind == dkLine) static_cast<TReportShape *>(item)->SetShape(TReportShapeType(shapeBox->currentIndex()));
    // An empty box keeps the current picture, so editing the position of an image does not disturb
    // it.
    if (kind == dkImage && !imageFileBox->text().trimmed().isEmpty()) {
      QImage picture(imageFileBox->text().trimmed());
      if (picture.isNull()) {
        status->setText(QStringLiteral("Não foi possível ler a imagem %1").arg(imageFileBox->text().trimmed()));
        // A file that can't be read leaves the old picture in place and the message on the status
        // line.
        return;
      }
      static_cast<TReportImage *>(item)->SetPicture(picture);
    }
    if (kind == dkBarCode) {
      auto *code = static_cast<TReportBarCode *>(item);
      code->SetBarCodeType(TBarCodeType(symbologyBox->currentIndex()));
      code->SetData(textBox->text());
      code->SetDataField(fieldBox->text().trimmed());
      code->SetDataSource(pipeline);
      code->SetModuleWidth(moduleBox->value());
      code->SetAlignment(alignBox->currentIndex());
      // Fixed data is checked at once and its fault shown. With a field set, the value comes from
      // the rows, so there is nothing to check here and the message is cleared.
      status->setText(code->Data().isEmpty() || !code->DataField().isEmpty() ? QString() : BarCodeFault(code->BarCodeType(), code->Data()));
    }
  } else if (TReportBand *band = selectedBand) {
    band->SetHeight(heightBox->value());
    if (TReportGroup *group = GroupOf(report, band)) group->SetBreakField(fieldBox->text().trimmed());
    if (auto *sub = dynamic_cast<TReportSubDetail *>(band)) sub->SetDataSource(pipeline);
  } else {
    report.SetPaperSize(widthBox->value(), heightBox->value());
    report.SetReportTitle(textBox->text());
    report.SetDataSource(pipeline);
  }
  Changed();
  // Refresh the outline's texts without losing the editor being typed in.
  loading = true;
  // Only band and item entries have a parent. The root's text is fixed, so it is left alone when
  // the report itself was edited.
  if (QTreeWidgetItem *current = outline->currentItem(); current && current->parent())
    current->setText(0, selectedItem ? QString::fromUtf8(kItemKindNames[KindOf(selectedItem)]) + QStringLiteral(": ") + Describe(selectedItem)
                                     : Describe(selectedBand));
  loading = false;
  // A new band height or paper width changes the size the page view needs.
  page->Resize();
}

// Sets the flag that makes closing ask about unsaved work; a successful Save clears it.
void TReportDesigner::Changed() {
  modified = true;
  page->update();
}

// Adds a band of the chosen kind, or finds the existing one, and selects it. Returns null only
// when a sub-detail has no band to print under.
TReportBand *TReportDesigner::AddBand(TDesignBandKind kind) {
  // Indexed by TDesignBandKind, in the same order as kBandKindNames.
  static const TBandType once[] = {rbTitle, rbPageHeader, rbColumnHeader, rbGroupHeader, rbDetail, rbSubDetail, rbSummary, rbPageFooter};
  const TBandType type = once[kind];
  TReportBand *band = nullptr;
  if (kind == dbGroup) {
    auto *group = new TReportGroup(&report);
    group->SetHeaderBand(band = new TReportBand(&report, rbGroupHeader));
    // A group gets its header and footer together, and DeleteSelected removes them together again.
    group->SetFooterBand(new TReportBand(&report, rbGroupFooter));
  } else if (kind == dbSubDetail) {
    // The selected band becomes the master unless it is a sub-detail itself; in that case, or with
    // nothing selected, the report's detail band is used.
    TReportBand *master = selectedBand && !dynamic_cast<TReportSubDetail *>(selectedBand) ? selectedBand : report.BandOfType(rbDetail);
    if (!master) {
      status->setText(QStringLiteral("Selecione a banda sob a qual o subdetalhe imprime"));
      return nullptr;
    }
    auto *sub = new TReportSubDetail(&report);
    sub->SetMaster(master);
    band = sub;
  } else {
    // These kinds exist once per report, so asking for a second title selects the first one.
    band = report.BandOfType(type);
    if (!band) band = new TReportBand(&report, type);
  }
  Changed();
  Select(band);
  return band;
}

TReportItem *TReportDesigner::AddItem(TDesignItemKind kind) {
  TReportBand *band = selectedBand;
  if (!band) {
    status->setText(QStringLiteral("Selecione a banda onde incluir o item"));
    return nullptr;
  }
  TReportItem *item = nullptr;
  switch (kind) {
    case dkText: {
      auto *label = new TppLabel(band);
      label->SetCaption(QStringLiteral("Texto"));
      item = label;
      break;
    }
    case dkField: item = new TppDBText(band); break;
    case dkExpression: item = new TQRExpr(band); break;
    case dkLine: {
      auto *line = new TppShape(band);
      line->SetShape(qrsHorLine);
      item = line;
      break;
    }
    case dkImage: item = new TppImage(band); break;
    case dkBarCode: item = new TReportBarCode(band); break;
  }
  // New items stack below the band's last one while the band has room.
  double top = 0;
  // Finds the lowest bottom edge in the band. The new item is in the list already and is skipped,
  // or its own size would count. With items ending at 5 and 12 mm, top is 12; if the band lacks
  // room below that, the item starts at 0 and may overlap others.
  for (TReportItem *other : band->Items())
    if (other != item) top = std::max(top, other->Top() + other->Height());
  // Bar codes start out at 60 by 12 mm and other kinds at 40 by 5.
  item->SetBounds(0, top + item->Height() <= band->Height() ? top : 0, kind == dkBarCode ? 60 : 40, kind == dkBarCode ? 12 : 5);
  Changed();
  Select(band, item);
  return item;
}

void TReportDesigner::DeleteSelected() {
  if (TReportItem *item = selectedItem) {
    // Read before the delete, as the item can't be asked afterwards. The band then becomes the
    // selection, which also replaces the pointer to the deleted item.
    TReportBand *band = item->Band();
    delete item;
    // This only schedules a repaint, so the page is not drawn until Select has dropped the deleted
    // item.
    Changed();
    Select(band);
    return;
  }
  TReportBand *band = selectedBand;
  if (!band) return;
  // Deleting either band of a group removes the whole group. The bands go first, because they are
  // reached through the group.
  if (TReportGroup *group = GroupOf(report, band)) {
    delete group->HeaderBand();
    delete group->FooterBand();
    delete group;
  } else {
    // Sub-details that print under this band go before it, since their master pointer would
    // otherwise refer to a deleted band.
    for (TReportBand *other : report.Bands())
      if (auto *sub = dynamic_cast<TReportSubDetail *>(other); sub && sub->Master() == band) delete sub;
    delete band;
  }
  Changed();
  Select(nullptr);
}

// Snaps the new position and not the step, so the first nudge also brings an item onto the grid:
// from 1.2 mm, a step of 0.5 gives 1.7, which snaps to 1.5. Left and top stop at zero, as when
// dragging.
void TReportDesigner::MoveSelected(double dxMm, double dyMm) {
  if (!selectedItem) return;
  selectedItem->SetLeft(std::max(0.0, Snap(selectedItem->Left() + dxMm)));
  selectedItem->SetTop(std::max(0.0, Snap(selectedItem->Top() + dyMm)));
  Changed();
  ShowProperties();
}

// The same for the size, with one grid step as the smallest width and height.
void TReportDesigner::ResizeSelected(double dwMm, double dhMm) {
  if (!selectedItem) return;
  selectedItem->SetWidth(std::max(kStep, Snap(selectedItem->Width() + dwMm)));
  selectedItem->SetHeight(std::max(kStep, Snap(selectedItem->Height() + dhMm)));
  Changed();
  ShowProperties();
}

void TReportDesigner::Save() {
  try {
    if (OnSave) OnSave(*this);
    // Reached only when OnSave returns normally. An exception skips it, so the design stays marked
    // as modified and done can tell that the save failed.
    modified = false;
    status->setText(QStringLiteral("Salvo"));
  } catch (const std::exception &e) {
    status->setText(QString::fromUtf8(e.what()));
  }
}

// QDialog sends accept, reject and the window's close button through here, so the question about
// unsaved changes needs to be asked in just this place. Returning without calling the base class
// keeps the window open.
void TReportDesigner::done(int result) {
  if (modified && OnCloseQuery) {
    switch (OnCloseQuery(*this)) {
      case dcaCancel: return;
      case dcaSave:
        Save();
        if (modified) return;  // the save failed: the design stays open
        break;
      case dcaDiscard: break;
    }
  }
  QDialog::done(result);
}

// Arrow keys move the selected item by half a millimetre, or resize it with Shift held. With no
// item selected, and for other keys, the dialog's own handling applies, such as Escape to close.
void TReportDesigner::keyPressEvent(QKeyEvent *event) {
  if (!selectedItem) return QDialog::keyPressEvent(event);
  const bool resize = event->modifiers() & Qt::ShiftModifier;
  double dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -kStep; break;
    case Qt::Key_Right: dx = kStep; break;
    case Qt::Key_Up: dy = -kStep; break;
    case Qt::Key_Down: dy = kStep; break;
    case Qt::Key_Delete: DeleteSelected(); return;
    default: return QDialog::keyPressEvent(event);
  }
  if (resize) ResizeSelected(dx, dy);
  else MoveSelected(dx, dy);
}

namespace {
// A static inside a function is built on first use, so a hook can be installed even while other
// static objects are still being initialised.
std::function<void(TReportDesigner &)> &DesignerHook() {
  static std::function<void(TReportDesigner &)> hook;
  return hook;
}
}  // namespace

// An empty function removes the hook and brings the modal window back.
void SetDesignerHook(std::function<void(TReportDesigner &)> hook) { DesignerHook() = std::move(hook); }

// An installed hook takes the place of the modal window and gets the designer to drive from code;
// without one, the call blocks until the user closes the window.
void ShowDesigner(TReportDesigner &designer) {
  if (DesignerHook()) DesignerHook()(designer);
  else designer.exec();
}
