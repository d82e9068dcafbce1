#pragma once
// The open receivables of the incoming invoice's partner, offered for offsetting while a
// payable title is added: the clerk ticks them; "&OK" leaves their keys in key list 3 and
// records them against the note, "&Cancela" writes nothing.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TF_Single_Form {
public:
  explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent *AOwner);

  // :CODIGO_CLIENTE, :MOEDA and :CODIGO_EMPRESA (null or 0: any), :SEQUENCIAL_NOTA_ENTRADA
  // (set from vSequencialNotaEntrada before every open). The tick lives in the cache only.
  TQuery *Q_Titulo_Compensacao;
  TDataSource *DS_Titulo_Compensacao;
  TGroupBox *grpTitulos;  // " Selecionar Títulos "
  TDBGrid *view_Titulo;
  TSpeedButton *btnAdiciona, *b_MarcarTodos, *b_DesmarcarTodos, *b_InverterSelecao;

  double vSequencialNotaEntrada = 0;
  bool InseriuCompensacao = false;  // the clerk confirmed a choice

  // Opens the list; true when it has a row.
  bool Abre(const QVariant &CodigoCliente, const QVariant &CodigoEmpresa, const QVariant &Moeda);
  void FormShow(TComponent *Sender) override;
  void btnAdicionaClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
  void b_MarcarTodosClick(TComponent *Sender);
  void b_DesmarcarTodosClick(TComponent *Sender);
  void b_InverterSelecaoClick(TComponent *Sender);

private:
  // Walks the grid's rows as shown (sorted or filtered) and gives each its new tick.
  void Marca(const std::function<QString(const QString &Atual)> &Regra);
  // The keys of the ticked rows, in the grid's order.
  QList<double> Marcados() const;
};

extern TF_Nota_Entrada_Detalhe_Titulos_Compensacao *F_Nota_Entrada_Detalhe_Titulos_Compensacao;
