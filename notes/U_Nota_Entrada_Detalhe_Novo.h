#pragma once
// The incoming-invoice header: the editor of the browser's Q_Nota_Entrada, whose data
// controls are bound to the browser's DS_Nota_Entrada. The browser's save checks read the
// members below as they stand at the save; the item screen sets DBEdit8.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Novo(TComponent *AOwner);

  TPageControl *PageControl1;
  TTabSheet *TabSheetDados, *TabSheetItens;
  TLabel *Label1;  // "Fornecedor" or "Cliente"
  TDBEdit *DBEdit5;  // company
  TSpeedButton *b_empresa;
  TDBDateEdit *DBDateEdit1;  // entry date
  TDBDateEdit *dbDataEmissao;
  TDBEdit *DBEdit28;  // category
  TSpeedButton *b_categoria;
  TDBEdit *DBEdit1;  // issuer code
  TDBEdit *DBEdit2;  // issuer's name
  TDBEdit *DBEdit4;  // number
  TDBEdit *DBEdit3;  // series
  TDBEdit *DBEdit6;  // species
  TDBEdit *DBEdtModeloDocumento;
  TDBEdit *DBEdit_ChaveAcessoNFe;
  TDBEdit *DBEdit8;  // discount
  TDBEdit *DBEdit9;  // accessory expenses
  TDBEdit *DBEdit10;  // total
  TBitBtn *b_conferir_nota;  // "&Fechar Nota" or "&Reabrir Nota"
  TImage *imgChaveValidaSefaz;

  // The account's possui_centro_custo, possui_objeto_custo and codigo_conta_contabil.
  TQuery *Q_ContaContabil;
  TQuery *Q_NumeroNFe;
  TQuery *qryOrdCompAnimais;  // the note's animal purchase orders (:SEQUENCIAL_NOTA_ENTRADA)

  // What the tax authority answered for the typed key ("CANCELADA", "NÃO LOCALIZADA" …).
  QString ErroChaveAcessoSefaz;
  int vNFE_Produtor_Rural = 0;
  int plano_contas_unificado = 0;
  int contrato_despesa = 0;
  bool valida_ordem_compra_animais = true;
  QVariant GERAR_ITEM_ENTRADA;

  // 1: the issuer is a customer (a return); anything else a supplier.
  void HabilitaFornecedorOuCliente(int Devolucao);
  bool validar_emissao_compra();
  void verifica_conta_contabil(double ContaContabil);
  // The situation of the note's own electronic document, "D" without one.
  QString retornaSituacaoNfe(double SequencialNotaEntrada);

  void NovoRegistro(TQuery *MTable) override;
  void AlteraRegistro(TQuery *MTable) override;

private:
  TDataSource *Fonte() const;
  void LigaControles();
  TDBEdit *Campo(TWinControl *pai, const QString &nome, const QString &rotulo, const QString &campo, int left,
                 int top, int width);
};

extern TF_Nota_Entrada_Detalhe_Novo *F_Nota_Entrada_Detalhe_Novo;
