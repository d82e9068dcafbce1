#pragma once
// One road freight bill, the current row of the bill list's Q_Fretes: parties, vehicle,
// freight composition with its ICMS and CFOP, transported goods and the notes the bill
// carries. The save rules run whenever Q_Fretes posts while the editor lives; a new bill's
// number is taken again inside the save's transaction, under the lock of its numbering
// pool, when the clerk kept the number proposed at opening.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Fretes_CTRC_Detalhe(TComponent *AOwner);
  ~TF_Fretes_CTRC_Detalhe() override;

  // The cargo nature when the editor opened and at the last exit of its field.
  double v_old_natureza_carga = 0, v_new_natureza_carga = 0;
  // The number proposed when a new bill opened.
  double NumeroProposto = 0;

  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2, *TabSheet3;  // "&CTRC", "Dados Adicionais", "&Nota Fiscal Transportada"
  TDBEdit *DBEditNumero, *DBEditSerie;
  TDBText *DBTextChave, *DBTextFormulario;
  TDBDateEdit *DBDateEmissao, *DBDateRetorno, *DBDatePrevisao;
  TDBRadioGroup *RG_QuemPaga, *RG_TipoPreco, *RG_TipoViagem, *RG_TipoServico;
  TGroupBox *GB_Remetente, *GB_Destinatario, *GB_Veiculo, *GB_Composicao, *GB_Consignatario, *GB_Mercadoria,
      *GB_Seguradora, *GB_Notas;
  TDBEdit *DBEditRemetente, *DBEditPropRemetente, *DBEditDestinatario, *DBEditPropDestinatario;
  TDBCheckBox *CB_RuralRemetente, *CB_RuralDestinatario;
  TSpeedButton *b_remetente, *b_prop_remetente, *b_destinatario, *b_prop_destinatario;
  TLabel *l_nome_remetente, *l_end_remetente, *l_cidade_remetente, *l_uf_remetente, *l_cnpj_remetente,
      *l_ie_remetente;
  TLabel *l_nome_destinatario, *l_cnpj_destinatario, *l_ie_destinatario;
  TDBEdit *DBEditEndDestinatario, *DBEditCidDestinatario, *DBEditUfDestinatario;
  TDBEdit *DBEditVeiculo, *DBEditMarca, *DBEditPlaca, *DBEditUfPlaca, *DBEditCidadePlaca, *DBEditCarreta,
      *DBEditTransportadora, *DBEditMotorista, *DBEditViagem;
  TSpeedButton *b_veiculo, *b_uf_placa, *b_cidade_placa, *b_transportadora, *b_motorista, *b_viagem;
  TDBText *l_veiculo;
  TLabel *l_cidade_placa, *l_uf_cidade_placa;
  TDBEdit *DBEditPreco, *DBEditPeso, *DBEditSubtotal, *DBEditSecCat, *DBEditDespesas, *DBEditPedagio, *DBEditOutros,
      *DBEditBase, *DBEditAliquota, *DBEditIcms, *DBEditSituacao, *DBEditAliquotaRed, *DBEditTotal, *DBEditCfop;
  TSpeedButton *b_preco, *b_situacao, *b_cfop;
  TLabel *l_preco, *l_valor_tonelada;
  TDBEdit *DBEditConsignatario, *DBEditEndConsignatario, *DBEditCidConsignatario, *DBEditUfConsignatario;
  TSpeedButton *b_consignatario;
  TDBText *DBTextNomeConsignatario, *DBTextCnpjConsignatario, *DBTextIeConsignatario;
  TDBEdit *DBEditColeta, *DBEditEntrega;
  TSpeedButton *b_coleta, *b_entrega;
  TLabel *l_coleta, *l_uf_coleta, *l_entrega, *l_uf_entrega;
  TDBMemo *DBMemoObservacao;
  TButton *b_observacao, *b_condicoes;
  TDBEdit *DBEditRntrc, *DBEditSeguradora, *DBEditApolice, *DBEditAverbacao;
  TDBLookupComboBox *DBLookupResponsavel, *DBLookupUnidade;
  TDBEdit *DBEditNatureza, *DBEditVolumes, *DBEditEspecie, *DBEditPesoFatura, *DBEditM3, *DBEditTotalFatura;
  TSpeedButton *b_natureza;
  TLabel *l_natureza;
  TDBGrid *DBGridNotas;
  TSpeedButton *b_nota_adiciona, *b_nota_altera, *b_nota_exclui;

  TQuery *Q_FreteCTRCNota, *Q_Responsavel, *Q_Unidade;
  TUpdateSQL *Upd_FreteCTRCNota;
  TDataSource *DS_Frete_CTRC_Nota, *DS_Responsavel, *DS_Unidade;
  TF_Frete_CTRC_Nota *F_Nota;

  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;

  // Field exits; a refused exit raises Abort with the focus back on the field.
  void RemetenteExit();
  void PropRemetenteExit();
  void DestinatarioExit();
  void PropDestinatarioExit();
  void ConsignatarioExit();
  void CidadeExit(TDBEdit *Cidade, TLabel *Nome, TLabel *Uf);
  void UfPlacaExit();
  void TransportadoraExit();
  void MotoristaExit();
  void EmissaoExit();
  void RuralClick(TDBCheckBox *Caixa, TDBEdit *Propriedade, TSpeedButton *Botao);
  void NaturezaExit();
  void SituacaoExit();
  void VeiculoExit();
  // The freight computations.
  void PrecoEnter();
  void PrecoExit();
  void SubtotalEnter();
  void CalculaTotal();
  void AliquotaExit();
  void Cfop();
  // Observation aids.
  void b_observacaoClick(TComponent *Sender);
  void b_condicoesClick(TComponent *Sender);
  // Transported notes.
  void b_nota_adicionaClick(TComponent *Sender);
  void b_nota_alteraClick(TComponent *Sender);
  void b_nota_excluiClick(TComponent *Sender);
  void AbreNotas();

  // The save rules of a bill; a refusal raises Abort after its message.
  void Q_FretesBeforePost(TDataSet *DataSet);
  void Q_FreteCTRCNotaNewRecord(TDataSet *DataSet);
  void Q_FreteCTRCNotaBeforePost(TDataSet *DataSet);

private:
  TF_Fretes_CTRC *Lista;
  TDataSetNotifyEvent AntesGravar;
  bool Abrindo = false;
  double ValorTonelada = 0;
  double PrecoAoEntrar = 0;
  double DestinatarioGravado = 0, PropDestinatarioGravada = 0, ConsignatarioGravado = 0;
  bool Novo() const;
  TField *Campo(const char *Nome) const;
  void Recusa(const QString &Mensagem, TTabSheet *Pagina, TWinControl *Controle, bool Erro = false);
  void Pesquisa(TDBEdit *Edit, const char *Campo, const QString &Sql, int Resultado, int ColunaPesquisa,
                bool Sair = true);
  void TravaVeiculo(bool Travado);
  void Habilita(TWinControl *Controle, bool Habilitado);
};

extern TF_Fretes_CTRC_Detalhe *F_Fretes_CTRC_Detalhe;
