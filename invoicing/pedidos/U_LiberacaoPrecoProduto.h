#pragma once
// "Planilha de Liberação": the releases of one client, agent, table and condition over a
// period, product by product; each row typed is written at once, updating the release that
// covers the period or inserting one, under the user's authority bands.
#include "C_Form5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>
#include <ComCtrls.h>

class TDBGrid;

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
public:
  explicit TF_LiberacaoPrecoProduto(TComponent *AOwner);

  TDBLookupComboBox *dblEmpresa;
  TEdit *NumEdit1, *NumEdit2, *NumEdit3, *NumEdit4;
  TLabel *Label2, *Label5, *Label6, *Label9, *lblDica;
  TSpeedButton *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton8;
  TDateTimePicker *ZoruzoDateTimeEdit1, *ZoruzoDateTimeEdit2;
  TCheckBox *CheckBox1;
  TSpeedButton *b_execute, *B_Adiciona, *B_Exclui, *b_produtos;
  TDBGrid *DTVProduto;
  TQuery *QEmpresa, *Q_Produtos, *Q_Parametros;
  TDataSource *DS_Empresa, *DS_Produtos;

  double v_codigo_representante = 0, v_codigo_cliente = 0, v_sequencial_tabela_preco = 0,
         v_sequencial_condicao_pagamento = 0, v_codigo_empresa = 0, v_variacao_unidade_vendida = 0;

  void FormShow(TComponent *Sender) override;
  void NumEdit1Exit(TComponent *Sender);
  void NumEdit2Exit(TComponent *Sender);
  void NumEdit3Exit(TComponent *Sender);
  void NumEdit4Exit(TComponent *Sender);
  void SpeedButton8Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void b_executeClick(TComponent *Sender);
  void B_AdicionaClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
  void b_produtosClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
  void CarregaPrecoProduto();
  // The code button: a product that is not a default one, its table price read.
  void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
  // F3 on the code column; Tab or Enter on the commission of a new row
  void DTVProdutoKeyDown(int &Key);
  void FormKeyPress(TComponent *Sender, QChar &Key) override;
  bool EnterTratado = false;
  void Q_ProdutosBeforePost(TDataSet *DataSet);
  void Q_ProdutosAfterOpen(TDataSet *DataSet);
  void DTVProdutoPESO_MINIMOPropertiesValidate();

  // The company the writes go to: the one in the box; "<Todas>" refuses.
  double EmpresaDaPlanilha() const;

private:
  // A lookup whose choice goes into the entry, whose exit then runs.
  void Pesquisa(TEdit *entrada, const QString &sql, int coluna, void (TF_LiberacaoPrecoProduto::*saida)(TComponent *));
  void PostaPendente();
  void Habilita();
};

extern TF_LiberacaoPrecoProduto *F_LiberacaoPrecoProduto;
