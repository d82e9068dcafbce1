#pragma once
// The payment-modality screen of a payable title: one modality row of the detail's
// Q_Titulo_Modalidade, edited through its DS_Titulo_Modalidade. One tab per paying bank,
// laid out by the launch form; the record's own checks run when it is posted.
// The detail creates it once and reuses it, so leiaute_pagfor and NovoCodBanco carry over.
#include "C_DetailGrid2.h"

#include <CPort.h>
#include <ComCtrls.h>
#include <DBCGrids.h>
#include <DBCtrls.h>
#include <MemData.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <map>
#include <vector>

class TF_Titulo_Pagar_Detalhe;

// A collection barcode of a bill or tribute as read: the barcode, its typed line's four blocks
// (12 digits each), the due date its free field carries (null when none) and its value.
struct TCodBarFEBRABAN {
  QString codigoBarra;
  QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
  QDate DataVencimento;
  double Valor = 0;
};

// The sub-tabs a bank tab may hold.
enum TSubAba { saCredito, saBoleto, saContas, saTributo, saIpva, saPix, saNenhuma };

// What the screen built for one paying bank's tab.
struct TTelaBanco {
  int Banco = 0;
  QString Sufixo;
  bool Cnab240 = false;  // 237: the CNAB 240 tab rather than PAGFOR's
  TTabSheet *Aba = nullptr;
  TPageControl *Paginas = nullptr;
  std::map<TSubAba, TTabSheet *> SubAbas;
  TPanel *pnlFavorecido = nullptr, *pnlDadosFavorecido = nullptr;
  TDBComboBox *Forma = nullptr;            // fixed lists
  TDBLookupComboBox *FormaLookup = nullptr;  // 41, 422, 637, 756
  TDBEdit *BancoCredito = nullptr, *BancoBoleto = nullptr, *Valor = nullptr;
  // the credit sub-tab's agency, its digit, the account and its digit
  TDBEdit *ContaFornecedor[4] = {};
  TSpeedButton *PesquisaCredito = nullptr, *PesquisaBoleto = nullptr;
  TLabel *LabelBancoBoleto = nullptr, *lblExercicio = nullptr;
  TDBCheckBox *FGTS = nullptr;
  TEdit *CodigoBarra = nullptr;  // unbound barcode entry of the slip sub-tab
  TRadioGroup *TipoLayout = nullptr;
  TLabel *RotuloBarra = nullptr;  // "Código de Barra" or "Linha Digitável", as the layout says
  TDBEdit *TipoCodBar = nullptr;  // the slip's barcode type
  TSpeedButton *PesquisaTipo = nullptr;
  TLabel *LabelTipo = nullptr;
  TDBCtrlGrid *Grid = nullptr;  // the configured slip fields
  TComLed *Led = nullptr;
  TLabel *LabelLed = nullptr;
  // "Contas e Tributos com Código de Barras": all bound to the record
  TRadioGroup *TipoLayoutContas = nullptr;
  TDBEdit *CodBarContas = nullptr, *Blocos[4] = {}, *VencimentoContas = nullptr, *ValorContas = nullptr;
  TComLed *LedContas = nullptr;
  TLabel *LabelLedContas = nullptr;
  std::map<QString, TPanel *> PaineisTributo;  // by panel kind ("pnlFGTS", …)
  TDBRadioGroup *Compensacao = nullptr, *TipoChave = nullptr, *TipoConta = nullptr, *TipoServicoPix = nullptr;
  // the service types of the credit and slip sub-tabs whose items follow the launch form
  TDBRadioGroup *TipoServico = nullptr, *TipoServicoBoleto = nullptr;
  TDBMemo *Chave = nullptr, *QRCode = nullptr;
};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
public:
  // The owner is the title detail, whose modality rows it edits.
  explicit TF_Titulo_Pagar_Detalhe_Modalidade(TComponent *AOwner);
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

  TF_Titulo_Pagar_Detalhe *Detalhe;

  // ---- members
  QString SQL_TipoDocUnb, SQL_FilialCitiBank, V_ModalidadePagamento, leiaute_pagfor;
  double NovoCodBanco = 0;

  // ---- controls
  TSpeedButton *B_AtualizaCadForn, *B_Leitor;
  TPanel *Panel_Banco;
  TDBEdit *DBEdit2;
  TDBText *DBText_BancoModalidade;
  TSpeedButton *SpeedButton6, *SpeedButton7;
  TPageControl *PageControl1;
  std::vector<TTelaBanco> Bancos;
  // PAGFOR's pages and HSBC's
  TPageControl *PageControl2 = nullptr, *PageControl3 = nullptr;
  TTabSheet *TabSheet_cc, *TabSheet_doc, *TabSheet_terceiro, *TabSheet_ChequeOp, *TabDDA, *TabSheet1, *TabSheet2;
  TDBComboBox *DBComboBox1 = nullptr, *DBComboBox2 = nullptr;
  TDBEdit *DBEdit19 = nullptr, *DBEdit6 = nullptr, *DBEdit13 = nullptr;
  TPanel *Panel14 = nullptr;

  // ---- datasets
  TQuery *Q_EmpresaLocal, *Q_ModalidadePagFor, *Q_FinalidadeDocPagto, *Q_CompTipoServicoPagto, *Q_FinalidadeTedPagto;
  TDataSource *DS_ModalidadePagFor, *DS_FinalidadeDocPagto, *DS_CompTipoServicoPagto, *DS_FinalidadeTedPagto;

  // The tab of a paying bank (237: by leiaute_pagfor), null when it has none.
  TTelaBanco *TelaDoBanco(int Banco);
  TTelaBanco *TelaDaAba(TTabSheet *Aba);

  // ---- the frame
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void Grava() override;
  void B_GravaClick(TComponent *Sender) override;
  void MostraTabBanco();
  void DBEdit2Exit(TComponent *Sender);
  void SpeedButton6Click(TComponent *Sender);
  void SpeedButton7Click(TComponent *Sender);
  void B_LeitorClick(TComponent *Sender);
  // The Citibank branch of a cheque order.
  void psqFilialCitiBankClick(TComponent *Sender);
  void dbeFilialCitiBankExit(TComponent *Sender);
  TLabel *lblFilialCitiBank = nullptr;
  void PageControl1Change(TComponent *Sender);
  void AtualizaDadosBancariosFornecedor();
  // The payee bank a modality falls back on: the stored row's, the supplier's, or his entity's
  // first active account's; found false without the title's supplier.
  QVariant BancoFornecedorGuardado(bool &Achou);
  // The query it opens (not opened).
  std::unique_ptr<TQuery> ConsultaBancoFornecedorGuardado();

  // ---- supplier bank data
  void B_AtualizaCadFornClick(TComponent *Sender);
  // The bank lookup of a supplier-bank edit; its exit runs after a pick.
  void PesquisaBanco(TDBEdit *Edit, const std::function<void()> &Saida);
  // "filling" exit of a credit edit: the bank's name, empty for an unknown bank.
  void BancoCreditoExit(TTelaBanco &Tela);
  // "validating" exit (Banrisul, Safra, Sofisa, Sicoob): an unknown bank is refused.
  void BancoCreditoValidaExit(TDBEdit *Edit);
  void BancoBoletoExit(TTelaBanco &Tela);

  // ---- tributes and PIX
  void CodigoPagamentoInssExit(TComponent *Sender);
  void CodigoPagamentoInssClick(TDBEdit *Edit);
  // The Unibanco tribute's GPS list (`psqCodPagGPSUnb`, `psqTipoDocUnb`): the picked row's column into the field.
  void PesquisaGps(TDBEdit *Edit, int Coluna, const char *NomeCampo);
  void ChavePixKeyPress(TDBMemo *Memo, TDBRadioGroup *Tipo, QChar &Key);
  // Exit of every key memo; DBM_chave_pixExit checks the record's key whatever the bank.
  void ChavePixExit(TDBMemo *Memo, const QString &Tipo);
  void DBM_chave_pixExit(TComponent *Sender);
  void TipoChaveChange(TTelaBanco &Tela, bool LimpaChave);
  void rgpBanrisulCamaraCompensacaoClick(TComponent *Sender);
  void ckb_Banrisul_tipo_chave_pixClick(TComponent *Sender);
  void VerificaPixBanrisul();
  // The supplier's PIX key and its type into the record's, where they are still empty.
  void ChavePixDoFornecedor();
  // The record's PIX key type as the key-type groups order it; -1 for none.
  int IndiceTipoChave() const;
  void FGTSClick(TComponent *Sender);
  // "F" for a new row's payee whose person type is still empty.
  void PessoaFisicaPadrao();

  // ---- launch forms (U_Titulo_Pagar_Detalhe_Modalidade_Formas.cpp)
  void FormaLancamentoChange(TTelaBanco &Tela);
  void FormaLookupChange(TTelaBanco &Tela);
  void dbFormaLancamentoSantanderChange(TTelaBanco &Tela);
  void PreencheFormaLancamentoBB();
  void DBComboBox1Change(TComponent *Sender);
  void DBComboBox2Change(TComponent *Sender);
  static double RetornaTipoCodBarPadrao(double Banco);
  void AjustaLayoutModalidade();
  void MostraModalidadeBanrisul();
  void SetaCamposModalidadeBanrisul();
  void MostraModalidadeSafra();
  void SetaCamposModalidadeSafra();
  void MostraModalidadeSofisa();
  void SetaCamposModalidadeSofisa();
  void MostraModalidadeSicoob();
  void SetaCamposModalidadeSicoob();

  // ---- bank slips, bills and tributes by barcode (U_Titulo_Pagar_Detalhe_Modalidade_CodBarra.cpp)
  TMemDataSet *Q_Grid;
  TDataSource *DS_Grid;
  // The 44-digit barcode of a 47-digit typed line (already checked).
  static QString LinhaDigitavelParaCodBarra(const QString &Linha);
  // The slip edit's checks; refuses with a message, the focus in the edit, and aborts.
  void ConfereCodBar(TTelaBanco &Tela);
  void CodBarExit(TTelaBanco &Tela);
  void CodBarKeyDown(TTelaBanco &Tela, int &Key);
  // Enter's action once the checks passed: the text cut into the configured fields.
  void CortaCodBar(TTelaBanco &Tela);
  // Something to cut: neither empty nor the single "!".
  bool TemCodBar(TTelaBanco &Tela);
  void LimpaCodBar(TTelaBanco &Tela);
  void SetarCodBarraBoleto();
  // One segment of the configuration: the field it fills, its caption, where it lies.
  struct TSegmentoBoleto {
    QString campo, descricao;
    int posicao, tamanho;
  };
  void MontaGridBoleto();
  void SetaValorCampoBoleto(bool todosCampos);
  void TipoCodBarExit(TTelaBanco &Tela);
  void TipoCodBarKeyDown(TTelaBanco &Tela, int &Key);
  void TipoCodBarClick(TTelaBanco &Tela);
  void TipoLayoutClick(TTelaBanco &Tela);
  void rg_Linha_BarraClick(TComponent *Sender);
  // Refuses with a message and aborts.
  void DecompoeCodBarFEBRABAN(const QString &CodigoBarra, TCodBarFEBRABAN &Resultado);
  bool PossuiVencimentoCodBarra(const QString &CodigoBarra);
  void AjustaLayoutContasTributos(const QString &Layout);
  void CodBarContasExit(TTelaBanco &Tela);
  void BlocoContasExit(TTelaBanco &Tela, TDBEdit *Bloco);
  void LimpaCodBarContas(TTelaBanco &Tela);
  void LimpaLinhaContas(TTelaBanco &Tela);

  // ---- the serial barcode reader (U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp)
  TComPort *ComPortLeitor;
  TComDataPacket *ComDataPacketLeitor;
  TQuery *Q_ParametroPerifericos;
  // Parametrizado: its query already holds the company and the station.
  void ConfiguraLeitorCodBar(bool Parametrizado = false);
  // The workstation's settings query with its company and station (not opened).
  void ParametrizaLeitor();
  void ComDataPacketLeitorPacket(TComponent *Sender, const QString &Str);
  // The edit a code read goes to, by paying bank and launch form; null for none.
  TCustomEdit *EditDoLeitor();
  // A light and its label, bound to the reader's port.
  void CriaLuz(TWinControl *Pai, const QString &Luz, const QString &Rotulo, const QString &Titulo, int x, int y,
               TComLed *&Led, TLabel *&Label);

private:
  // The split itself, once the configuration is read (fim: its highest end position); Padrao
  // the fields a checked slip fixes, written where no segment names them.
  void CortaCodBarraBoleto(const QString &Texto, const std::vector<TSegmentoBoleto> &Segmentos, int Fim,
                           const std::vector<std::pair<QString, QVariant>> &Padrao);
  // A warning when the slip's value (in Padrao) is not the modality's.
  void AvisaValorDoBoleto(const std::vector<std::pair<QString, QVariant>> &Padrao);
  void CriaBoleto(TTelaBanco &Tela, TWinControl *Aba, int &y);
  void CriaCadastroBancos(TWinControl *Aba, const QString &Nome, int x, int y);
  // The slip's bank edit: its exit, lookup and F3 (always, or only while the edit is enabled).
  void LigaBancoBoleto(TTelaBanco &Tela, bool F3Sempre);
  void CriaContas(TTelaBanco &Tela, TWinControl *Aba);
  TSpeedButton *CriaBotaoLimpa(TWinControl *Pai, const QString &Nome, int x, int y);
  void CriaBanco(int Indice);
  void CriaPagfor(TTelaBanco &Tela);
  void CriaHsbc(TTelaBanco &Tela);
  void SafraGrupos(TTabSheet *Aba, const QString &Sufixo, int &y);
  void CriaSubAba(TTelaBanco &Tela, TSubAba Tipo, TTabSheet *Aba, const QString &Sufixo);
  TField *Campo(const char *Nome) const;
  // A fixed list's choice: the caption its binding wrote into DESCRICAO_MODALIDADE.
  int PosicaoForma(TDBComboBox *Combo) const;
  bool Inserindo() const;
  bool Editando() const;
  void Limpa(std::initializer_list<const char *> Campos);
  // The sub-tab of the launch form alone (with Tambem beside it), the page shown.
  void MostraSubAba(TTelaBanco &Tela, TSubAba Tipo, const QString &Titulo = {}, TSubAba Tambem = saNenhuma);
  void LayoutTributo(TTelaBanco &Tela, const QString &Forma);
  void FavorecidoPadrao();
  // The paying company's query with the title's local company (not opened).
  void ParametrizaEmpresaLocal();
  void LayoutLookup(TTelaBanco &Tela);
  void CamposLookup(TTelaBanco &Tela);
  bool TabVisivel(TTabSheet *Aba) const;
  // what the favoured-party lock of the opening reaches
  void ProcuraControlesDaConta();
  std::vector<TDBEdit *> EditsDaConta;
  std::vector<TDBRadioGroup *> GruposDaPessoa;
  int ComponentesDaConta = -1;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;

// A launch form belongs to a list written as one text ("01, 03, 05") when its text occurs
// inside it, so "4" is in "45"; an empty one is in none.
bool FormaNaLista(const QString &Forma, const QString &Lista);
