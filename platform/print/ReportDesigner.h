#pragma once
#include "Report.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The report designer (ReportBuilder's designer window): the clerk adds,
// moves, resizes, edits and deletes the bands and items of a report, and saves.
// It edits the report in place; what "save" means is the caller's (OnSave
// usually writes the template into its table, ReportTemplate.h). The kinds it
// adds are those of the template text: text, field, expression, line, image
// and bar code items; title, page header, column header, group (header and
// footer), detail, sub-detail, summary and page footer bands.
//
// On the page, a click selects an item or a band, a drag moves the item (by
// half millimetres), a drag of its bottom right corner resizes it; the arrow
// keys move the selected item by half a millimetre (with Shift they resize it)
// and Delete removes it. The property panel edits what is selected; with the
// report selected it edits paper size, title and the report's pipeline.
// Pipelines are offered by the names found around the report (PipelineNames).
//
// The window's texts are the caller's where they are the system's (the
// caption); its own labels are short technical words.

enum TDesignItemKind { dkText, dkField, dkExpression, dkLine, dkImage, dkBarCode };
// What the band-type box offers; dbGroup adds a group's header and footer.
enum TDesignBandKind { dbTitle, dbPageHeader, dbColumnHeader, dbGroup, dbDetail, dbSubDetail, dbSummary, dbPageFooter };
enum TDesignerCloseAnswer { dcaSave, dcaDiscard, dcaCancel };

class TReportDesigner : public QDialog {
public:
  TReportDesigner(TCustomReport &report, const QString &caption, QWidget *parent = nullptr);
  ~TReportDesigner() override;
  TCustomReport &Report() const { return report; }

  bool Modified() const { return modified; }
  void SetModified(bool value) { modified = value; }

  // Runs on the save button; the design counts as unchanged afterwards. A
  // failure is shown in the window's status line and keeps it changed.
  std::function<void(TReportDesigner &Sender)> OnSave;
  // Asked when a changed design is closed; without it the changes are kept
  // in the report and the window closes.
  std::function<TDesignerCloseAnswer(TReportDesigner &Sender)> OnCloseQuery;

  // What the buttons and the page do, for callers and tests.
  TReportBand *AddBand(TDesignBandKind kind);      // the band, or the existing one of a kind printed once
  TReportItem *AddItem(TDesignItemKind kind);      // into the selected band, or the band of the selected item
  void DeleteSelected();
  void MoveSelected(double dxMm, double dyMm);      // moves the selected item
  void ResizeSelected(double dwMm, double dhMm);
  void Save();
  void Select(TReportBand *band, TReportItem *item = nullptr);  // both null: the report
  TReportBand *SelectedBand() const { return selectedBand; }
  TReportItem *SelectedItem() const { return selectedItem; }
  static TDesignItemKind KindOf(const TReportItem *item);

  // Where a band or an item lies on the page view (widget pixels of Canvas()).
  QRect BandRect(const TReportBand *band) const;
  QRect ItemRect(const TReportItem *item) const;

  // The controls.
  QComboBox *BandKindBox() const { return bandKindBox; }
  QToolButton *AddBandButton() const { return addBandButton; }
  QToolButton *ItemButton(TDesignItemKind kind) const { return itemButtons[kind]; }
  QToolButton *DeleteButton() const { return deleteButton; }
  QToolButton *SaveButton() const { return saveButton; }
  QToolButton *CloseButton() const { return closeButton; }
  QWidget *Canvas() const;
  QTreeWidget *Outline() const { return outline; }
  QLabel *Status() const { return status; }
  QDoubleSpinBox *LeftBox() const { return leftBox; }
  QDoubleSpinBox *TopBox() const { return topBox; }
  QDoubleSpinBox *WidthBox() const { return widthBox; }
  QDoubleSpinBox *HeightBox() const { return heightBox; }
  QLineEdit *TextBox() const { return textBox; }    // caption, or a bar code's value, or the report title
  QLineEdit *FieldBox() const { return fieldBox; }  // field, expression, or a group's break field
  QLineEdit *FormatBox() const { return formatBox; }
  QComboBox *PipelineBox() const { return pipelineBox; }
  QDoubleSpinBox *FontSizeBox() const { return fontSizeBox; }
  QCheckBox *BoldBox() const { return boldBox; }
  QComboBox *AlignBox() const { return alignBox; }
  QComboBox *SymbologyBox() const { return symbologyBox; }
  QDoubleSpinBox *ModuleBox() const { return moduleBox; }
  QComboBox *ShapeBox() const { return shapeBox; }
  QLineEdit *ImageFileBox() const { return imageFileBox; }  // a picture file to load into an image item

  void done(int result) override;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  class Page;
  void Rebuild();            // outline and page after a change of structure
  void ShowProperties();     // editors from the selection
  void ApplyProperties();    // selection from the editors
  void Changed();
  QString Describe(const TReportItem *item) const;
  QString Describe(const TReportBand *band) const;

  TCustomReport &report;
  bool modified = false;
  bool loading = false;
  TReportBand *selectedBand = nullptr;
  TReportItem *selectedItem = nullptr;

  Page *page;
  QComboBox *bandKindBox;
  QToolButton *addBandButton;
  QToolButton *itemButtons[6];
  QToolButton *deleteButton;
  QToolButton *saveButton;
  QToolButton *closeButton;
  QTreeWidget *outline;
  QLabel *status;
  QFormLayout *form;
  QDoubleSpinBox *leftBox, *topBox, *widthBox, *heightBox, *fontSizeBox, *moduleBox;
  QLineEdit *textBox, *fieldBox, *formatBox, *imageFileBox;
  QComboBox *pipelineBox, *alignBox, *symbologyBox, *shapeBox;
  QCheckBox *boldBox;
};

// Shows the designer modally. Headless runs and tests install a hook that is
// called with the window instead of running it.
void ShowDesigner(TReportDesigner &designer);
void SetDesignerHook(std::function<void(TReportDesigner &)> hook);
