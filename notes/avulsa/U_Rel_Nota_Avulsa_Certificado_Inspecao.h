#pragma once
// The print parameters of the sanitary certificate and of the transit guide of one
// authorised stand-alone note, printed on the customer's pre-printed form by the layout
// the configuration names ("imprime_guia_transito", "imprime_certificado_inspecao").
//
// What a layout receives: the address of F_Rel_Nota_Avulsa_Certificado_Inspecao (as a
// component: the layout never sees this class, it finds the components below by name and
// shares the fields and operations below through the dialog's print context), with
// RDprint1 open and set up for it (the layout prints, starts pages, never opens or closes
// it), Q_Relatorio open on the note's rows by description, Q_Verifica_Imprime_Dados open
// on the company's parameters, the edits as typed, the fields below, and F_Nota_Avulsa
// standing on the note (Q_Nota_Saida on it, Q_Empresa on its company, which the context
// hands the layout as Q_EmpresaNota). The layout keeps
// Total_Quantidade and Total_Peso, sets Consignatario_Ini and Destino_Ini from the first
// row, calls VerificaDiversos after each row and one of the totals blocks at the end of
// each sheet.
#include "C_Print_Form.h"
#include "U_ContextoImpressao.h"

#include <QDate>
#include <QHash>
#include <QString>

struct TItemBlocoCertificado;
class TDateTimePicker;
class TMemo;
class TNumEdit;
class TQuery;
class TRadioGroup;
class TRDprint;

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
  // The dialog made last is F_Rel_Nota_Avulsa_Certificado_Inspecao until it is freed.
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent *AOwner);
  ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

  // ---- what the manager hands: the document's note, and the city and company name the
  // blocks print when the company asks for its own data
  void DefineDocumento(double SequencialNotaSaida, const QString &Cidade, const QString &NomeEmpresa);

  // ---- controls
  TRadioGroup *rgTipoDocumento;  // 0 "Guia Trânsito", 1 "Certificado Sanitário"
  TEdit *edSerie, *edGrau1, *edGrau2;
  TNumEdit *edVias;
  TDateTimePicker *ZoruzoDateTimeEdit3;  // seal time
  TEdit *edNumeroLacre, *edtEstabelecimentoOrigem, *edMeioTransporte, *edPlaca;
  TMemo *Memo1;
  TLabel *LblSIF;
  TEdit *EdtSif;

  // ---- queries on "Data_Base"
  TQuery *Q_Parametro_Impressao, *Q_Verifica_Imprime_Dados, *Q_Relatorio, *Q_RelatorioGanfiro;
  // 44 x 142 at six lines per inch, 17 cpi, "LPT1", accents removed.
  TRDprint *RDprint1;

  // ---- fields the layouts read and write: the print context's
  TContextoCertificadoNota &Impressao = *new TContextoCertificadoNota(this);
  double &Total_Quantidade = Impressao.Total_Quantidade, &Total_Peso = Impressao.Total_Peso;
  QString &Consignatario_Ini = Impressao.Consignatario_Ini, &Consignatario_Fim = Impressao.Consignatario_Fim,
          &Destino_Ini = Impressao.Destino_Ini, &Destino_Fim = Impressao.Destino_Fim;
  bool &ImprimeDiversos = Impressao.ImprimeDiversos, &ChecouDiversos = Impressao.ChecouDiversos;
  int &layout_comestivel = Impressao.layout_comestivel;
  // Set: the export printed in place of the configured one of the kind chosen (the page,
  // the Astura guide's query and the call follow it); the headless print's --call.
  QString LayoutChamado;

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;

  // ---- operations for the layouts (the print context calls them)
  // Consignee and destination of the current row into the _Fim fields; the first call of
  // the dialog decides "DIVERSOS" (both differ from the _Ini fields).
  void VerificaDiversos();
  // Carriage returns and line feeds among the first n characters (n the length of the
  // trimmed line) become blanks; the line keeps its length.
  QString RemoveChar(const QString &Linha) const;
  // 1 when every product of the note (by its key) is edible, 0 when not; "Não há produtos
  // para imprimir!" and the silent abort for a note without products.
  int VerificaProdutoComestivelNaoComestivel();
  // The closing block of a sheet, at the form's fixed positions, on RDprint1.
  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisCertificadoSanitarioBenvira();
  void ImprimeTotaisGuiaTransitoGanfiro();
  void ImprimeTotaisGuiaTransitoBenvira();
  void ImprimeTotaisGuiaTransitoHestane();

private:
  template <size_t N>
  void ImprimeBloco(const TItemBlocoCertificado (&Itens)[N]);
  QString TextoItem(const TItemBlocoCertificado &Item) const;
  void Imprime(bool Visualiza);
  // A setting the blocks print by, read once per print: fifty sheets ask for it fifty times.
  QString Configuracao(const char *Coluna) const;

  double notaSaida = 0;
  double empresaNota = 0;
  QDate emissaoNota;
  QString cidadeDocumento, empresaDocumento;
  bool variante = false;  // the Astura guide's query stands in Q_Relatorio
  mutable QHash<QString, QString> configuracao;  // of this print
  // Added to every column of the blocks; nothing sets it.
  int Col = 0;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao *F_Rel_Nota_Avulsa_Certificado_Inspecao;

