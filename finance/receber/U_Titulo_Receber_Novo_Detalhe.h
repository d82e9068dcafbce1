#pragma once
// The receivable title editor. It owns no record: every field is bound to the current
// row of the receivables list (F_Titulo_Receber_Novo->Q_Titulo_Receber), whose dataset
// events hold the save rules. The list creates it once and shows it through NovoRegistro
// and AlteraRegistro.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_GerarParcelasContasReceber;
class TF_Acompanhamento_Titulo_Receber;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Titulo_Receber_Novo_Detalhe(TComponent *AOwner);

  TF_Titulo_Receber_Novo *Lista;

  // ---- screen state
  bool PesquisarConta = false;
  double OldCodBanco = 0, NewCodBanco = 0, mora = 0, multa = 0;
  double old_banco = 0, old_conta = 0, new_banco = 0, new_conta = 0;
  int plano_contas_unificado = 0, nUtilizaEmpresaLocal = 0;
  bool gerou_parcela = false, gerou_abatimento_integral = false;
  bool ImpressaoBoletoPelaTelaTituloReceber = false, vErroHomologacao = false, vMostrouTelaImpressaoBoleto = false;
  QString numero;
  // The contract value of the opener's contract mode of the installments (0: plain mode).
  double ValorContrato = 0;

  // ---- queries
  TQuery *Q_Parametros, *Q_Parametro, *Q_ParametrosVenda, *QParametroVenda, *Q_Documento, *Q_ContaContabil,
      *Q_Cotacao;
  TQuery *Q_Instrucao;
  TUpdateSQL *Upd_Instrucao;
  TQuery *Q_Baixa, *Q_ConfigKovra, *Q_Resumo, *Q_Bordero, *Q_Conversao, *Q_Origem, *Q_Destino, *Q_Observacao,
      *Q_Comentario, *Q_Comissao, *Q_Comissao_Transferida, *Q_HistCancelamentoBaixa;
  TUpdateSQL *Upd_Observacao, *Upd_Comentario;
  TDataSource *DSQ_Instrucao_Titulo, *DS_Baixa, *DS_Bordero, *DS_Origem, *DS_Destino, *DS_Observacao, *DS_Comentario,
      *DS_Comissao, *DS_HistCancelamentoBaixa, *DS_Documento, *DS_Resumo;

  // ---- header
  TPanel *Panel_Cabecalho, *pnlSituacaoAprovacao, *Panel_Correspondente, *Panel_NotaEntrada, *Panel_CotacaoDia;
  TSpeedButton *b_parcela, *B_EnviarAprovacao;
  TLabel *lblSituacaoAprovacao;
  TDBText *DBText_SituacaoAprovacao;
  TDBRadioGroup *ZoruzoDBRadioGroup1;
  TDBEdit *DBEdit11, *DBEdit30, *DBEdit12, *DBEdit1, *DBEdit2, *edtCedente, *DBEdit14, *DBEdit16, *DBEdit3, *DBEdit15;
  TSpeedButton *b_Local, *b_empresa, *B_Especie, *b_cliente, *btnCedente, *b_emitente, *b_representante, *b_empenho,
      *b_objeto_custo;
  TLabel *Label_CGC, *Label_Empenho, *Label_ObjetoCusto, *Label_Emissao;
  TDBText *DBText_ObjetoCusto;

  // ---- tabs
  TPageControl *PageControl1;
  TTabSheet *TabDocumento, *TabInstrucoes, *TabBoleto, *TabNegociacao, *TabHistorico, *TabConversao, *TabSerasa,
      *TabLucrosPerdas, *TabObservacoes, *TabComentarios, *TabComissao, *TabHistCancelamento;
  // "Documento"
  TDBEdit *DBEdit8, *DBEdit27, *DBEdit17, *DBEdit13, *DBEdit_BancoCorrespondente, *DBEdit_ContaCorrespondente;
  TSpeedButton *b_Especie_Cobranca, *b_banco, *b_conta_corrente, *b_indice;
  TLabel *Label_Conta;
  TDBText *DBText_NomeConta;
  TDBEdit *DBEdit_NumeroBanco, *DBEdit_NossoNumeroCorrespondente, *DBEdit_NotaSaida, *DBEdit_EspecieNota,
      *DBEdit_SerieNota, *DBEdit_NotaEntrada;
  TDBEdit *DBEdit_Valor, *DBEdit_Multa, *DBEdit_Mora, *DBEdit_Desconto, *DBEdit_Despesas, *DBEdit_Abatimento,
      *DBEdit_ValorAtualizado, *DBEdit_ValorAberto;
  TDBDateEdit *ZoruzoDBDateTimeEdit1, *ZoruzoDBDateTimeEdit3, *ZoruzoDBDateTimeEdit2, *DBDate_Desconto, *DBDate_Baixa;
  TLabel *Label_DocumentoOrigem;
  TDBText *DBText_DocumentoOrigem, *DBText_CotacaoDia, *Label_CifraNacional1;
  TDBMemo *DBMemo_Observacao;
  // "Instruções"
  TDBGrid *DBGrid2;
  TSpeedButton *b_add_instrucao, *b_mod_Instrucao, *b_del_instrucao;
  TPopupMenu *PopupInstrucao;
  TMenuItem *Adiciona2, *Exclui2;
  // "Boleto" and "Serasa/PEFIN"
  TSpeedButton *btnNovoBoleto, *btnVisualizarBoleto, *btnEnvia, *btnSubstituirBoleto, *btnComplementar,
      *btnVisualizaBoletoSerasa;
  TQuery *qryTituloReceberBoleto, *Q_InstrucaoValor, *Q_RetiradaBanco, *Q_VerficaConversao, *Q_OrigemSerasa,
      *Q_BoletoSerasa;
  TDataSource *DS_TituloReceberBoleto, *DS_OrigemSerasa, *DS_BoletoSerasa;

  // ---- slip tab (U_Titulo_Receber_Novo_Detalhe_Boleto_Aba.cpp)
  void CriaAbaBoleto();
  void AbreBoletos();
  // Refuses slip actions while the title's electronic invoice is not authorised.
  void VerificaSituacaoNota(double p_sequencial_titulo_receber);
  void AjustaBotoesBoleto();
  void AjustaBotoesBoletoSupplier();
  void btnVisualizaBoletoClick(TComponent *Sender);
  void btnNovoBoletoClick(TComponent *Sender);
  void btnEnviaClick(TComponent *Sender);
  void btnSubstituirBoletoClick(TComponent *Sender);
  void btnComplementarClick(TComponent *Sender);
  // The credit-bureau tab: the titles of the title's PEFIN item and the item's slip.
  void CriaAbaSerasa();
  void AbreSerasa();
  void btnVisualizaBoletoSerasaClick(TComponent *Sender);
  // No receipts and an unchanged value; in the list's batch a refusal is raised.
  bool BoletoPermitido(double Chave, bool Lote);
  void GeraBoletosLote();
  // The substitute ("S") or complementary ("C") slip dialog over the current title.
  void AbreBoletoComplementar(const QString &Origem);
  // "Negociação"
  TDBGrid *DBGrid_Bordero;
  TRadioButton *RadioButton_Banco, *RadioButton_Factoring;
  TCheckBox *CheckBox_Retornado;
  // "Histórico Recebimento"
  TDBGrid *DBGrid1;
  // the receipt summary: national, quotation and foreign parts
  TPanel *Panel_Resumo, *Panel_ResumoNacional, *Panel_ResumoCotacao, *Panel_ResumoEstrangeira;
  TLabel *Label_MoedaNacional, *Label_Liquidado, *Label_Liquidado1, *Label_Liquidado2, *Label_EmAberto;
  TLabel *Label_ResumoOriginal, *Label_ResumoAtualizado, *Label_ResumoLiquidado, *Label_ResumoLiquidado1,
      *Label_ResumoLiquidado2, *Label_ResumoAberto;
  TLabel *Label_ResumoValorCambio, *Label_ResumoCotacaoHoje;
  TLabel *Label_MoedaEstrangeira, *Label_ResumoTotalDolar, *Label_ResumoAtualizadoDolar, *Label_ResumoLiquidadoDolar,
      *Label_ResumoAbertoDolar;
  // "Conversão"
  TDBGrid *DBGrid_Origem, *DBGrid_Destino;
  // "Lucros e Perdas"
  TDBDateEdit *DBDate_LucroPerda;
  TDBEdit *DBEdit_IndiceLucroPerda, *DBEdit_ValorLucroPerda;
  // "Observações"
  TDBGrid *DBGrid3;
  TSpeedButton *b_add_pagar, *b_modifica_pagar, *b_exclui_pagar;
  // "Comentários"
  TDBGrid *DBGrid4;
  TSpeedButton *b_add_adiciona, *b_Mod_Comentario, *b_Del_comentario;
  // "Comissão"
  TDBGrid *DBGrid5;
  TPanel *Panel_ComissaoTransferida;
  TLabel *Label_ComissaoTransferida;
  // "Hist. Cancelamento Baixa"
  TDBGrid *DBGrid6;

  // ---- owned dialogs
  TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Instrucao = nullptr;
  TF_GerarParcelasContasReceber *F_Parcelas = nullptr;
  TF_Acompanhamento_Titulo_Receber *F_Acompanhamento = nullptr;

  // ---- services for the list and the slip screens
  void AtualizaTituloReceber();
  void ValidaContaCorrente();
  void verifica_conta_contabil(const QVariant &codigo_empenho);
  QVariant pesquisaContaCorrente(int colunaRetorno);
  // The same lookup among a bank's accounts, those of the local company when it applies.
  QVariant pesquisaContaCorrente(int colunaRetorno, double Banco, double EmpresaLocal);
  // The accounts of a bank with that number (key, name).
  QList<QPair<double, QString>> ContasDoNumero(double Banco, const QString &Numero, double EmpresaLocal);
  // The bank's default account (of the company, when the local company applies) with its number.
  bool ContaPadraoDoBanco(double Banco, double Empresa, double &Conta, QString &Numero, QString &Nome);
  // "column = :EMPRESA" or one of the companies it is a branch of.
  static QString DaEmpresa(const QString &Coluna);
  QString SqlPesquisaContaContabil() const;
  bool BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE);
  // The list's histories of the current title (commissions, cancelled settlements).
  void AbreHistoricosDaLista();
  // Runs the local company's exit: its name on the row.
  void DBEdit11Exit(TComponent *Sender);

  // ---- form events
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormActivate(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void Grava() override;
  void PageControl1Change(TComponent *Sender);
  void B_NovoClick(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void b_parcelaClick(TComponent *Sender);
  void B_EnviarAprovacaoClick(TComponent *Sender);
  // What B_EnviarAprovacao does now: send the title for approval (true) or take it back to
  // editing; set with its caption.
  bool EnviaAprovacao = true;

  // ---- edit rules
  void HabilitaCamposDocumento(bool Habilita);
  void AtualizaBotaoAprovacao();
  void AtualizaCorSituacaoAprovacao();
  void AjustaDataEmissao();
  void FocaPrimeiroCampo();
  bool PossuiInstrucaoCampo(const QString &Campo);
  void HabilitaDesconto(bool Habilita);
  void HabilitaEmpresaLocal(bool Habilita);
  void AjustaDataDesconto();
  void ExibePaineisMoeda(bool Estrangeira);

  // ---- document fields (U_Titulo_Receber_Novo_Detalhe_Documento.cpp)
  void Pesquisa(TDBEdit *Edit);
  void DBEdit2Exit(TComponent *Sender);
  void edtCedenteExit(TComponent *Sender);
  void DBEdit14Exit(TComponent *Sender);
  void DBEdit16Exit(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void DBEdit15Exit(TComponent *Sender);
  void DBEdit8Exit(TComponent *Sender);
  void DBEdit27Enter(TComponent *Sender);
  void DBEdit27Exit(TComponent *Sender);
  void DBEdit17Change(TComponent *Sender);
  void DBEdit17Exit(TComponent *Sender);
  void DBEdit30Exit(TComponent *Sender);
  void DBEdit12Exit(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void DBEdit_ValorExit(TComponent *Sender);
  void DBEdit_DescontoEnter(TComponent *Sender);
  void DBEdit_DescontoExit(TComponent *Sender);
  void ZoruzoDBDateTimeEdit3Exit(TComponent *Sender);
  void ZoruzoDBRadioGroup1Change(TComponent *Sender);
  void LimpaContaCorrente();
  double RetornaValorIndice(double indice);
  QString RetornaCifraMoeda(double codigo);

  // ---- instructions (U_Titulo_Receber_Novo_Detalhe_Instrucoes.cpp)
  void AbreInstrucoes();
  void b_add_instrucaoClick(TComponent *Sender);
  void b_mod_InstrucaoClick(TComponent *Sender);
  void b_del_instrucaoClick(TComponent *Sender);
  void DBGrid2DblClick(TComponent *Sender);
  void Q_InstrucaoAfterScroll(TDataSet *DataSet);
  void Q_InstrucaoAfterInsert(TDataSet *DataSet);
  void Q_InstrucaoBeforePost(TDataSet *DataSet);
  void Q_InstrucaoBeforeDelete(TDataSet *DataSet);
  void AtualizaTituloAposInstrucao(int Commit);

  // ---- history and follow-ups (U_Titulo_Receber_Novo_Detalhe_Historico.cpp)
  void AbreHistoricos();
  void MontaResumo();
  void AbreNegociacao();
  void AbreConversao();
  void AbreComissao();
  void b_add_pagarClick(TComponent *Sender);
  void b_modifica_pagarClick(TComponent *Sender);
  void b_exclui_pagarClick(TComponent *Sender);
  void b_add_adicionaClick(TComponent *Sender);
  void b_Mod_ComentarioClick(TComponent *Sender);
  void b_Del_comentarioClick(TComponent *Sender);
  // Posts the observation lines being edited; they are written with the title.
  void PostaObservacoes();

private:
  void CriaCabecalho();
  void CriaAbaDocumento();
  void CriaAbasHistorico();
  void CriaAbaInstrucoes();
  void AplicaRegrasDoModo();
  // The title's editable fields with their locking colours.
  void Trava(TWinControl *Controle, bool Travado);
  void HabilitaBotao(TSpeedButton *Botao, bool Habilitado);
  bool Editando() const;
};

extern TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe;
