#pragma once
// "Detalhes Documentos Relacionados": one document the incoming invoice refers to, of the
// kind the invoice's header chose (its tab alone is shown). The header's
// q_DocumentosRelacionados is the main table; its save check reads what this form resolved.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
public:
  explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TF_Nota_Entrada_Detalhe_Novo *Header);

  TPageControl *PageControl1;
  TTabSheet *ts_nota_entrada, *ts_nota_saida, *TabNFP, *TabNP, *TabCTe;
  // Nota Entrada
  TDBEdit *edt_fornecedor_cliente_ne, *edt_numero_nota_ne, *edtEspecieNE, *edtSerieNE, *edtChaveNE, *edtRateioNE;
  TDBDateEdit *edtDataEntradaNE;
  TSpeedButton *b_fornecedor_cliente_ne, *b_numero_nota_ne;
  // Nota Saída
  TDBEdit *edt_romaneio_ns, *edt_numero_nota_ns, *edtEspecieNS, *edtSerieNS, *edtChaveNS;
  TSpeedButton *b_romaneio_ns, *b_numero_nota_ns;
  // Recebimento de Gado
  TDBEdit *edtforn, *EDTnfp, *edtRecebimento, *edtSerieNFP, *edtValorNFP, *edtFreteNFP;
  TSpeedButton *b_forn, *b_nfp, *b_recebimento;
  // Nota Fiscal Produtor
  TDBLookupComboBox *cbModelo;
  TDBComboBox *cbEspecie;
  TDBEdit *edtChaveNP, *edtNumeroNP, *edtSerieNP, *DBEdit2, *DBEdit3;
  TDBDateEdit *edtDataEmissaoNP;
  TSpeedButton *b_pecuarista, *b_propriedade;
  TQuery *Q_modeloDocumentoFiscal;
  TDataSource *DS_modeloDocumentoFiscal;
  // CT-e
  TDBEdit *edtNumeroCTe, *edtEspecieCTe, *edtSerieCTe, *edtChaveCTe;
  TDBDateEdit *edtDataEmissaoCTe;
  TSpeedButton *b_cte;
  TLabel *lblEmpresaNE, *lblEmpresaNS, *lblEmpresaNFP;

  // What the lookups and exits resolved; null when nothing.
  QVariant result, nota_entrada_relacionada, nota_saida_relacionada;
  QString seq_anterior, cgc_anterior, rom_anterior;
  QVariant vPecuaristaOld;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  // The tab of the invoice's kind of related document.
  TTabSheet *AbaDoTipo() const;

  void edt_fornecedor_cliente_neExit();
  void edt_numero_nota_neExit();
  void edt_romaneio_nsExit();
  void edt_numero_nota_nsExit(bool DaPesquisa);
  void edtfornExit();
  void EDTnfpExit();
  void edtRecebimentoExit();
  void cbModeloExit();
  void DBEdit2Exit();
  void DBEdit3Exit();
  void edtNumeroCTeExit();
  void limparCampos();

private:
  TDBEdit *Edit(TWinControl *Pai, const QString &Nome, const QString &Titulo, const QString &Campo, int X, int Y,
                int W, bool Leitura = false);
  TSpeedButton *Lupa(TWinControl *Pai, TDBEdit *Edit, const QString &Nome, std::function<void()> Clique);
  TField *Campo(const char *Nome) const;
  // A lookup's choice into the field, then the edit's exit; a cancelled one clears the field or leaves it.
  void Escolhe(const char *CampoNome, const QVariant &Valor, bool LimpaAoCancelar,
               void (TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::*Saida)());
  QVariant Nota(const char *Campo) const;
  // The note's supplier's entity, else its customer's; null with neither.
  QVariant EntidadeDaNota() const;
  TF_Nota_Entrada_Detalhe_Novo *Cabecalho;
};
