#pragma once
// "Layout Nota Fiscal": the layouts of notes printed on pre-printed paper, each a report
// template kept in KOVRA_FIS.LAYOUT_NOTA_FISCAL and found by its description; the detail
// form names a layout and opens it in the report designer. The managers create the
// register only to put the paper form of their layouts on the printer (SetCustomForm).
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"

#include <memory>

class TDBEdit;
class TDBGrid;
class TppDBPipeline;
class TppReport;

// The note and its items as a layout reads them (pipelines "RBpp_NotaFiscal" and
// "RBpp_ItemNota"), parameter id_nota_fiscal; the note query carries the layout of the
// note's order category (ID_LAYOUT_NOTA_FISCAL, 0 without one) and its description.
extern const char *const SQLNotaFiscalLayout;
extern const char *const SQLItemNotaLayout;
// An IVA retention receipt (pipeline "RBpp_Imprime_Comprovante_Retencao").
extern const char *const SQLComprovanteRetencaoLayout;

// Loads into Relatorio the layout of the note Nota (SQLNotaFiscalLayout, open) through
// Layouts (KOVRA_FIS.LAYOUT_NOTA_FISCAL by :id_layout_nota_fiscal) and its Pipeline; a
// category without a layout is refused, naming the category.
void CarregaLayoutDaNota(TppReport *Relatorio, TQuery *Layouts, TppDBPipeline *Pipeline, TQuery *Nota);
// The layouts' query ("ppQ_Reports", by :id_layout_nota_fiscal), its source ("ppDS_Reports") and
// pipeline ("pp_Reports") that CarregaLayoutDaNota reads, owned by Dono.
struct TLayoutsDaNota {
  TQuery *consulta;
  TDataSource *fonte;
  TppDBPipeline *pipeline;
};
TLayoutsDaNota NovosLayoutsDaNota(TComponent *Dono);

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
public:
  explicit TF_LayoutNotaFiscalDetalhe(TComponent *AOwner);
  ~TF_LayoutNotaFiscalDetalhe() override;

  TDataSource *DS_Layout;
  TGroupBox *GroupBox1;
  TDBEdit *DBEdit_Codigo, *DBEdit_Descricao;
  TButton *btnAbrirArquivo;
  // The design's report and its data, rebuilt at every opening.
  TppReport *Report = nullptr;
  TQuery *Q_NotaFiscal = nullptr, *Q_ItemNota = nullptr, *Q_ComprovanteRetencao = nullptr;

  void NovoRegistro(TQuery *MTable) override;
  void AlteraRegistro(TQuery *MTable) override;
  void Novo() override;
  // Saves a pending record, then opens the layout in the designer inside a transaction.
  void btnAbrirArquivoClick(TComponent *Sender);
  // Writes the design's template into LAYOUT of the current record, and commits.
  void SalvaLayout();

private:
  void liberaPipelines();
  TppDBPipeline *criaPipeline(const QString &nome, TQuery *query);
};

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
public:
  explicit TF_LayoutNotaFiscal(TComponent *AOwner);

  TDBGrid *DBGrid1;
  TF_LayoutNotaFiscalDetalhe *F_LayoutNotaFiscalDetalhe = nullptr;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;

  // Puts a paper form named FormName of ax by ay centimetres on the current printer and
  // chooses it for the next job; without a printer it does nothing. A printer that
  // refuses gives the system's text.
  void SetCustomForm(const QString &FormName, int ax, int ay);
};
