#pragma once
// "Detalhes da Distribuição Financeira": one row of an incoming item's financial distribution
// (the item screen's Q_Objeto_Custo_Empenho), its amount, commitment or account, cost object,
// asset with fuel data and service order; saved and committed at once. The item screen's
// before-post of the rows runs VerificaLinha, the checks a row must pass to be stored.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Item_Novo_Tela;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TF_Nota_Entrada_Detalhe_Item_Novo_Tela *Item);

  TDBEdit *DBEdit3;  // VALOR
  TDBText *dbDistribuido, *dbADistribuir;
  TGroupBox *gbDestino;
  TLabel *lblEmpenho, *lblBem, *lblObjetoCusto;
  TDBEdit *DBEdit2, *DBEdit4, *DBEdit1;  // commitment, asset, cost object
  TSpeedButton *b_empenho, *b_equipamento, *b_objeto_custo;
  TDBText *dbDescricaoEmpenho, *dbDescricaoBem, *dbDescricaoObjetoCusto;
  TGroupBox *gbFrotas;
  TDBEdit *edtQuantidadeComb, *edtKMAtual;
  TGroupBox *gbManutencao;  // "Manutenção Industrial"
  TDBEdit *DBEditNROS, *DBEditQTOS;
  TSpeedButton *b_pesquisaOrdemServicoFrotas;
  TGroupBox *gbOSFrotas;  // "Ordem de Serviço Frotas"
  TDBEdit *DBEdit6, *DBEdit5;
  TSpeedButton *b_OrdemServicoFrotas;
  TQuery *Q_ContaContabil;

  int plano_contas_unificado = 0;
  int INFORMAR_EQUIPAMENTO = 0, EXIGE_OS_MNT_APLICACAO_DIRETA = 0;
  QString TIPO_OS_APLICACAO_DIRETA;

  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  // The account's cost-centre and cost-object rules for a commitment.
  void verifica_conta_contabil(const QString &codigo_empenho);
  void b_empenhoClick();
  void DBEdit2Exit();
  void b_objeto_custoClick();
  void DBEdit1Exit();
  void b_equipamentoClick();
  void DBEdit4Exit();
  void b_pesquisaOrdemServicoFrotasClick();
  void DBEditNROSExit();
  void b_OrdemServicoFrotasClick();
  void DBEdit6Exit();
  // The checks before the row is stored, in order; each refusal says why and aborts the post.
  void VerificaLinha();

private:
  TF_Nota_Entrada_Detalhe_Item_Novo_Tela *item;
  TField *Linha(const char *Campo) const;
  bool AplicacaoDireta() const;
  // The commitments the row may take, as "Descrição", code; Codigo restricts it to one code.
  QString SqlEmpenhos(bool Codigo, bool Pesquisa) const;
  QString SqlObjetosCusto() const;
  int Referenciada() const;
  // The item screen's service orders of the invoice's purchase orders (Ordem 0: any); true when there are.
  bool AbreOrdensDaNota(double Ordem);
  void AplicaEmpenho(const QVariant &Codigo);
  void Bloqueia(bool Importada);
  bool Editando() const;
};
