#pragma once
// The road freight bills (CTRC) of one company in a period: listed by situation, deleted
// while pending, cancelled, taken back to pending and released for CT-e issue or for
// alteration; the database's package does the documents of each bill, each call in its
// own transaction. A caller that sets editar_frete sets the company and the period too; one
// that shows the list for one load list also sets the boxes and appends "WHERE
// SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO " to Q_Fretes before showing it.
#include "C_EntryGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <RDprint.h>
#include <StdCtrls.h>

class TF_Fretes_CTRC : public TF_EntryGrid2 {
public:
  explicit TF_Fretes_CTRC(TComponent *AOwner);
  ~TF_Fretes_CTRC() override;

  bool editar_frete = false;
  bool Imprimir = false;
  // The title data of the bills' documents, filled by the title dialog.
  QString objeto_custo, empenho_pagar, observacao;
  QDateTime vencimento_pagar;
  QString objeto_custo_receber, especie_cobranca_receber, empenho_receber, observacao_receber;
  QDateTime vencimento_receber;

  TQuery *Q_Fretes, *Q_Empresa, *Q_Parametros, *Q_Verifica_Coligada, *Q_Terceiros, *Q_PropriedadeRural,
      *Q_Manifesto;
  TRDprint *RDprint1, *RDprint;
  TUpdateSQL *Upd_Fretes;
  TDataSource *DS_Fretes, *DS_Empresa;
  TPanel *Panel_Filtro;
  TDBLookupComboBox *DBLookupComboBox1;
  TDateTimePicker *ZoruzoDateTimeEdit1, *ZoruzoDateTimeEdit2;
  TCheckBox *cbPendentes, *cbImpressos, *cbCancelados;
  TDBGrid *DBGrid1;
  TSpeedButton *b_Visualiza, *b_Cancelar, *b_Liberar, *b_Manifesto, *b_ImprimeManifesto, *b_LiberarEmissao;

  // The selected company; 0 while none is.
  double Empresa() const;
  // The open parameters row reads 1 (an empty row reads as not set).
  bool Parametro(const char *Coluna, double Valor = 1) const;
  void Filtra();
  void AbreParametros();
  // Q_PropriedadeRural on a rural property.
  void AbrePropriedade(double Propriedade);

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_PrintClick(TComponent *Sender) override;
  void b_CancelarClick(TComponent *Sender);
  void b_LiberarClick(TComponent *Sender);
  void b_LiberarEmissaoClick(TComponent *Sender);
  void b_ManifestoClick(TComponent *Sender);
  void b_ImprimeManifestoClick(TComponent *Sender);
  void Q_FretesAfterScroll(TDataSet *DataSet);
  void Q_FretesNewRecord(TDataSet *DataSet);

  // The pre-printed bill of the current row.
  void ImprimeFrete(TRDprint *P);
  // The bills of Linhas on RDprint1, a page each; the list filtered again after, also when
  // the printer fails.
  void ImprimeCTRC(const QList<TBookmark> &Linhas);
  // The conference report of the current row's manifests, dated Hoje (33 rows a page).
  void ImprimeManifesto(TRDprint *P, const QDate &Hoje);
  // The observation block of the current row: observation and insurance, one line.
  QString ObservacaoCTRC() const;

private:
  void Imprime(TRDprint *P, int Linha, int Coluna, const QString &Texto, TFonte Fonte = normal, bool Direita = false);
  QString Formata(const char *Campo, const char *Formato) const;
  // A field of Q_Fretes by name, looked up once while the query stays open: a page of the
  // layout reads some sixty of its hundred and more fields.
  TField *CampoFrete(const char *Nome) const;
  mutable QHash<QByteArray, TField *> CamposImpressao;
  // A (affiliated payer), C (titles always) and T (outside payer) of the current row.
  void CondicoesTitulo(bool &A, bool &C, bool &T);
  // The same for every bill of the selection: bills that need other title data than the
  // first are refused, named.
  void CondicoesSelecao(const QList<TBookmark> &Linhas, bool &A, bool &C, bool &T);
  // The title dialog when A, C or T holds, and the checks of what it gave.
  void DadosTitulo(bool A, bool C, bool T);
  void LimpaTitulos();
  // The documents of each bill by the database, and the bill printed unless SomenteGerar.
  void GerarNotaFretes(const QList<TBookmark> &Linhas, bool SomenteGerar, bool A, bool C, bool T);
  // The bills of the selection, in selection order; none asks "é necessário selecionar".
  QList<double> Selecionados(const QString &Mensagem);
  void ChamaPacote(const char *Procedimento, double Frete);
  // The editor on Q_Fretes, a new bill or the current one.
  void Edita(bool Novo);
  void VoltaPendente(double Frete, bool Libera);
};

extern TF_Fretes_CTRC *F_Fretes_CTRC;
