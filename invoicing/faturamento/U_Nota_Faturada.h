#pragma once
// The invoiced-notes browser of a load list, and the print contract that every outbound-note
// and trade-bill layout reads. A layout receives the address of F_Nota_Faturada as a
// component: it finds the published queries and text printers by name and shares the state
// below through the browser's print context (TContextoNotaFaturada), never this class.
//
// The contract without the invoicing screen: the constructor alone builds every published
// query (with its SQL), the seven text printers with their geometry, the word spellers and
// sql_impressao. The caller of a layout then fills the key lists of KOVRA.CLAUSULA_IN,
// clausula_in and the numbering members, and calls the layout by its configured name.
#include "C_EntryGrid2.h"
#include "U_ContextoImpressao.h"

#include <DBTables.h>
#include <StdCtrls.h>
#include <Extenso.h>
#include <RDprint.h>

#include <QFile>

class TDBGrid;
class TDataSource;
class TLabel;
class TPanel;

class TF_Nota_Faturada : public TF_EntryGrid2 {
public:
  explicit TF_Nota_Faturada(TComponent *AOwner);

  // ---- state the caller of a layout leaves (see the header comment): the print context's,
  // which the layouts read and write without seeing this class
  TContextoNotaFaturada &Impressao = *new TContextoNotaFaturada(this);
  QString &sql_impressao = Impressao.sql_impressao;  // Q_Imprime_Nota as designed, taken at creation
  // trade-bill query chosen at show, ends inside its WHERE
  QString &sql_impressao_duplicata = Impressao.sql_impressao_duplicata;
  QString &clausula_in = Impressao.clausula_in;  // note keys joined by "," (companies outside the packing branches)
  double &numero_nota_inicial = Impressao.numero_nota_inicial;  // first form number the user confirmed
  // > 0 the layout numbers the notes; 0 it does not; < 0 no print
  double &controla_formulario = Impressao.controla_formulario;
  double v_numero_aux = 0;  // number proposed to the user
  bool &VerificouCondEspeciais = Impressao.VerificouCondEspeciais;
  QString &CondEspeciais = Impressao.CondEspeciais;
  int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;

  // ---- working members of the layouts
  QString &extenso = Impressao.extenso, &texto1 = Impressao.texto1, &texto2 = Impressao.texto2,
          &texto3 = Impressao.texto3;
  int num = 0;    // lines pula_linha writes
  QFile &F = Impressao.F;  // the trade-bill text file a layout assigns
  QString v_aux;  // text returned by the number dialog

  // ---- browser state
  QString forma_faturamento;
  int novo_registro = 0;
  double numero_nota = 0;
  QString SQL_Exportacao, SQL_Somas;

  // ---- printers and spellers (owned by the form)
  TRDprint *RDprint, *RDprint1, *RDprint2, *RDprint3, *RDprint4, *RDPrintDup, *RDReceituario;
  TExtenso *Extenso1, *Extenso2;
  // The print dialog of the layouts that ask for the printer themselves (Lumaris, Mirabeno).
  class TPrintDialog *PrintDialog1;

  // ---- queries (owned by the form, on the module's database)
  TQuery *Q_Nota_Fiscal, *Q_Total, *Q_Peso_Romaneio, *Q_Parametros, *Q_VerificaZirevevi, *Q_VerificaDistribuicao;
  TQuery *Q_Imprime_Nota, *Q_Item_Nota, *Q_Item_Nota_MetodoC, *Q_Item_Nota_Frig, *Q_Fatura, *Q_TituloNota,
      *Q_Titulo_Observacao, *Q_Observacao, *Q_Observacao_MetodoC, *Q_ObservacaoZirevevi, *Q_PesoNota, *Q_Frete,
      *Q_Resumo, *Q_PesquisaEmpresa, *Q_Atualiza_Nota, *Q_Atualiza_Titulo;
  // Numbers a printed note, its order's titles and the company's sequence, and commits.
  TQuery *Q_Atualiza_NotaC;
  // The fiscal price of a product in a price table.
  TQuery *Q_VerificaPauta;
  TQuery *Q_VerificaReducao;  // rate and reduction of a product's ICMS group rule in an order
  TQuery *Q_Impressao_Duplicata, *Q_Impressao_Duplicata_MetodoC, *Q_DuplicataSemTitulo, *Q_Duplicata_Zirevevi;
  TQuery *Q_ConferePedido, *Q_ConfereTitulo;
  // Trade bills of the text printer: Sabrino's titles of the notes under key 1 (made by
  // CriaDuplicatas with its design text).
  TQuery *Q_Impressao_Duplicata_Sabrino = nullptr;
  void CriaDuplicatas();
  // ---- Roscalia note layouts
  // The items as those layouts print them: products in order-item order, then one row per
  // discount of the note (ID_ITEM_SAIDA_PRODUTO 0) and the ICMS-group observations.
  TQuery *Q_Item_Nota_Roscalia;
  // The general item rows (12 kinds) of the continuous forms.
  TQuery *Q_Item_Nota_Geral;
  // Those rows without the observations (11 kinds), each product with its ICMS rule's operation code.
  TQuery *Q_Item_Nota_Pradela;
  // ---- layouts of the companies that sell by product line (parameter SEQ_NOTA)
  // The lines of a note: its products (unit, line and code order) with their ICMS group row
  // and ICMS-ST; then its discounts and its observation lines (ID_ITEM_SAIDA_PRODUTO 0).
  TQuery *Q_Item_Pedido;
  // The distinct observation texts of a note, the advance PIS/COFINS among them.
  TQuery *Q_Obs_Sabrin;
  // A note's value (unit value × weight) and item count by freight rate and product freight
  // type (parameter sequencial_nota_saida).
  TQuery *Q_Nota_Farinha;
  // clausula_in as the note keys to paste into an "IN (...)": its numbers joined by ",", empty
  // for an empty list. Anything but a list of whole numbers raises before any SQL runs.
  QString ClausulaInNumeros() const;
  TDataSource *DS_Nota_Fiscal;
  TUpdateSQL *UpdateSQL1;

  // ---- screen
  TDBGrid *DBGrid1;
  TSpeedButton *B_Desfazer, *b_imprime_nota, *b_imprime_boleto, *b_imprime_duplicata, *b_Selecionar,
      *SpeedButton1, *b_Cancelar, *SpeedButton2, *b_volumes;
  class TF_Nota_Faturada_Volumes *F_Nota_Faturada_Volumes = nullptr;
  // The outbound-note editor, opened to add, change or delete a note; owned by the browser
  // and made the first time it is needed.
  class TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida = nullptr;
  TF_Faturamento_Nota_Saida *Editor();
  TPanel *Panel_Lateral;
  TSpeedButton *b_Adiciona, *b_modifica, *b_excluir;
  TPopupMenu *PopupNotas;
  TMenuItem *Adiciona1, *Modifica1, *Exclui2;
  TQuery *Q_Distribuido, *Q_VerificaBExcluir;
  // Road freight bills: the load list's carrier a company of branch "TRAN", and the live
  // notes still without a bill.
  TSpeedButton *b_Exportacao_Frete;
  TQuery *Q_Romaneio, *Q_VerificaFreteCTRC;
  // Agronomic prescriptions and the delivery order of the "AGRI" companies.
  TSpeedButton *b_receituario, *b_ordem_entrega;
  TQuery *Q_Receituario;
  // The delivery order of the notes of key list 0 (made the first time it is printed).
  TQuery *Q_Ordem_Carregamento = nullptr;
  class TppReport *RP_Ordem_Carregamento = nullptr;
  void CriaOrdemCarregamento();
  // The document without fiscal validity of the notes of key list 0 (made the first time it
  // is previewed).
  TQuery *Q_Doc = nullptr, *Q_Item = nullptr, *Q_Tit = nullptr;
  class TppReport *ppReport_Doc = nullptr;
  class TF_Receituarios *F_Receituarios = nullptr;  // made the first time it is needed
  TPanel *Panel_Totais;
  TLabel *L_Quantidade, *L_Valor_Total, *L_Peso_Total;

  // A cancelled set-up of RDprint ends the running layout without a message.
  void RDprintCancel(TComponent *Sender);
  // Text of Rec preceded by blanks up to QUANT characters; never cut.
  QString RetRec(const QString &Rec, int QUANT) const;
  // The same with "0" as filler.
  QString RetZero(const QString &ZEROS, int QUANT) const;
  // Space followed by blanks, cut to exactly QUANT characters (empty when QUANT <= 0).
  QString RetSpace(const QString &Space, int QUANT) const;
  // Writes num empty lines to F; a failed write raises the run time's input/output error.
  void pula_linha(TComponent *Sender);

  void Ativa_Query(double Sequencial_Romaneio);
  void CalculaPeso();

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void b_imprime_notaClick(TComponent *Sender);
  void b_imprime_duplicataClick(TComponent *Sender);
  void b_imprime_boletoClick(TComponent *Sender);
  void b_SelecionarClick(TComponent *Sender);
  void B_DesfazerClick(TComponent *Sender);
  void b_CancelarClick(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void b_AdicionaClick(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluirClick(TComponent *Sender);
  void b_Exportacao_FreteClick(TComponent *Sender);
  // Whether the load list has notes without a freight bill: b_Exportacao_Frete makes one,
  // else it lists them (set with its caption, by LegendaFrete).
  bool GeraFrete = true;
  // "Gerar CTRC" while some live note has no freight bill, else "CTRC".
  void LegendaFrete();
  // The freight generation for the selected notes of the browser's load list, modally.
  void AbreGerarFrete();
  void b_receituarioClick(TComponent *Sender);
  // Prints the prescriptions of key list 0 on the pre-printed form.
  void Imprime_Receituario();
  void b_ordem_entregaClick(TComponent *Sender);
  // The prescription and delivery-order buttons for the company's branch and the note.
  void MostraReceituario();
  // A new note's defaults; the checks before a note is stored and the audit after.
  void Q_Nota_FiscalNewRecord(TDataSet *DataSet);
  void Q_Nota_FiscalBeforePost(TDataSet *DataSet);
  void Q_Nota_FiscalAfterPost(TDataSet *DataSet);
  void DBGrid1RowChange();

  // The load list the browser shows: the one of the last Ativa_Query, else the invoicing
  // screen's current one. Set it to show the browser without the invoicing screen.
  double romaneio = 0;
  double Romaneio() const;
  // The activity branch of the load list's company, read by Ativa_Query.
  QString ramo_atividade;
  // "FRIG" and "SOAP" companies.
  bool RamoFrigorifico() const;
  // A load list split among a representative's customers.
  bool Dividido() const;
  // Frees the batches distributed to the items of the note (inside the caller's transaction).
  void LiberaLotes(double SequencialNotaSaida);

private:
  bool Permite_Cancelar = false;
  bool mostrando = false;  // while the form is being shown
  // Branch, totals and buttons of the notes just opened for the load list.
  void NotasAbertas();
  // The editing side of the browser: its buttons, menu and the note's own handlers.
  void CriaEdicao();
  void CriaReceituario();
  // Adiciona, Modifica and Exclui shown by the configuration, and the split load list's
  // distribution read (at show).
  void PreparaEdicao();
  // Adiciona, Modifica and Exclui for the current note.
  void HabilitaEdicao();
  // Removes what a deleted note made, inside the delete's transaction.
  void ApagaDependencias(double SequencialNotaSaida);
  QString Auditoria(const QString &Operacao, bool ComValor) const;
  void Largura(const QString &Campo, int Largura);
  bool MarcaSelecionadas(const QString &Mensagem);
  bool ValoresConferem();
  // The opening of a failed note print's message: the chosen notes it left unprinted.
  QString NotasNaoImpressas(const QStringList &Chaves);
};

// Reached by the layouts through its address.
extern TF_Nota_Faturada *F_Nota_Faturada;

// The number dialog of a numbered print.
class TF_Numero_Nota : public TForm {
public:
  // Its owner is the browser whose numbering members it reads and writes.
  explicit TF_Numero_Nota(TF_Nota_Faturada *AOwner);
  TEdit *CurrencyEdit1;
  TButton *BOk, *BCancela;
  bool ok = false;
};

// Calls the layout configured in the column of KOVRA.CONFIG_KOVRA with the browser by
// reference; a name that does not resolve shows Falha as an error.
void ChamaLayoutNotaFaturada(const QString &Configuracao, const QString &Falha);
