#pragma once
// The entry of one price release over the list's record: typed codes resolved, the client's
// table and condition proposed, the table price read, the client's agreement shown and the
// user's authority pre-checked when the price is typed. Driven by the order editor through
// vLiberacaoTelaPedido, only the released price and the forced sale stay open.
#include "C_LiberacaoPrecoDetalhe.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

#include <vector>

// What the order editor hands over for the release of one of its items.
struct TLiberacaoTelaPedido {
  double CODIGO_CLIENTE = 0;  // the client's entity code
  double CODIGO_EMPRESA = 0;
  double CODIGO_REPRESENTANTE = 0;  // the representative's entity code
  double SEQUENCIAL_TABELA_PRECO = 0;
  QString NUMERO_TABELA;
  double CODIGO_PRODUTO = 0;
  double PRECO_ANTERIOR = 0;
  double PRECO_LIBERADO = 0;
  QDateTime DATA;
  double COMISSAO = 0, ALTERA_COMISSAO = 0, PRECO_CUSTO_ANTERIOR = 0, PRECO_CUSTO_LIBERADO = 0,
         ALTERA_PRECO_CUSTO = 0, VENDA_LIBERADA = 0, LIBERADO_PRECO_FORA_ALCADA = 0, PESO_MINIMO_LIBERACAO = 0;
  double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
  QString CODIGO_CONDICAO_PAGAMENTO;
  double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPreco;

class TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
public:
  // AOwner is the release list whose record the form edits.
  explicit TF_LiberacaoPrecoDetalhe(TComponent *AOwner);
  TF_LiberacaoPreco *Lista;

  TPanel *Panel1, *Panel2, *Panel3;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9,
      *ZoruzoDBDateTimeEdit1;
  TDBText *DBText1, *DBText2, *DBText3, *DBText4, *DBText5, *DBText6, *DBText7, *DBText8;
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton8;
  TDBCheckBox *ZoruzoDBCheckBox1, *cxDBCheckBox1, *DBChk_VendaLiberada, *ckhLiberarRede;
  TLabel *Label6;
  TGroupBox *gbAcordoComercial;
  TLabel *dblblDescontoFixo, *lblVlrValorTabela;
  TCheckBox *chkDescontoAcrescido;
  TQuery *Q_Entidade, *qryAcordoComercial;

  std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
  bool CondicaoAtiva = true;
  bool Ativo = false;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void DBEdit3Exit(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  void DBEdit6Exit(TComponent *Sender);
  void DBEdit2Exit(TComponent *Sender);
  void ZoruzoDBDateTimeEdit1Exit(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void DBEdit4Exit(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void SpeedButton8Click(TComponent *Sender);
  void SpeedButton3Click(TComponent *Sender);
  void SpeedButton4Click(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void ZoruzoDBCheckBox1Click(TComponent *Sender);
  void cxDBCheckBox1Click(TComponent *Sender);

  void PreencheLiberacaoTelaPedido();
  void SugereTabelaCondicao();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void HabilitaCondicaoPagamento(bool Flag);
  void HabilitaQuantidadePrevista(bool Flag);
  void CarregaAcordoComercial();
  void ExibeValorTabela(int Acrescido, double Desconto, double Preco);

private:
  TQuery *M() const;
  TField *F(const char *campo) const;
  void Edita() const;
  bool Inserindo() const;
  // The commission and cost-price entries follow their boxes.
  void AplicaCaixa(TDBCheckBox *caixa, TDBEdit *entrada, const char *campo);
  // A typed entity code turned into the client or representative of the record.
  void ResolveEntidade(bool cliente);
  void LeTabelaPreco();
  void Pesquisa(TDBEdit *entrada, const QString &sql, int coluna, const char *campo, void (TF_LiberacaoPrecoDetalhe::*saida)(TComponent *));
  void Bloqueia(TWinControl *controle, bool bloqueia);
};

extern TF_LiberacaoPrecoDetalhe *F_LiberacaoPrecoDetalhe;
