#pragma once
// The payable-title detail. It owns no record: every field is bound to the current row of
// the engine (F_Titulo_Pagar->Q_TituloPagar), whose dataset events hold the store rules.
// The engine creates it once; its openers show it through NovoRegistro, AlteraRegistro or,
// for viewing, ConsultaRegistro.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <ReportComponents.h>

#include <QDate>

#include <functional>
#include <optional>

class TF_Titulo_Pagar;
class TF_GerarParcelasContasPagar;
class TColumn;

// What the net value of a title is made of.
struct TValoresTituloPagar {
  bool Baixado = false;
  double Valor = 0, Abatimento = 0, Multa = 0, MoraDiaria = 0, ValorJuros = 0, Desconto = 0, DescontoDiario = 0,
         TaxaBoleto = 0;
  bool DescontoPercentual = true;
  QDate VencimentoOriginal, Vencimento, DataDesconto;
};
// The amount due on a day: fine and daily interest after the due date (the original one, or
// the due date when it has none; Monday pays a weekend due date), the fixed interest and the
// slip fee; the discount until its deadline and the daily discount before the due date.
double ValorLiquidoTituloPagar(const TValoresTituloPagar &Valores, const QDate &Hoje);

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Titulo_Pagar_Detalhe(TComponent *AOwner);
  ~TF_Titulo_Pagar_Detalhe() override;

  TF_Titulo_Pagar *Lista;

  // ---- public fields
  bool AtivaOuDesativa = false;
  bool v_nota_entrada_fechado = false;
  // The title of a closed note opened from the payables list: the note fixes its header and
  // "Documento" page; its modalities, distribution, occurrences and attachments stay the
  // treasury's to complete.
  bool nota_fechada_na_lista = false;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  int gerou_parcela = 0;
  bool nao_gravou = false;

  // ---- queries
  TQuery *Q_Total, *Q_Cotacao, *Q_Baixa, *Q_HistoricoOcorrencia;
  TUpdateSQL *Upd_HistoricoOcorrencia;
  TDataSource *Ds_Total, *DS_HistoricoOcorrencia;

  // ---- toolbar
  TToolButton *ToolButton1;
  TSpeedButton *b_parcela;

  // ---- header
  TPanel *Panel_Cabecalho;
  TDBEdit *DBEdit20, *DBEdit15, *DBEdit1, *DBEdit2, *DBEdit13, *DBEdit18, *dbdtDocumento;
  TSpeedButton *b_Empresa, *B_Especie, *b_Fornecedor, *B_Local, *B_Contrato, *b_Matricula;
  TLabel *Label_Contrato, *Label_Documento, *Label32;
  TDBRadioGroup *RG_Origem;

  // ---- pages
  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2, *tbFavorecido, *TabSheet4, *TabSheet3, *TabSheet5, *tabAnexos, *TabSheet6, *TabSheet7,
      *tbs_Conversao, *tabTitulosAdiantamento, *tbHistoricoCancelamentoBaixa, *tbsHistoricoAprovacao;
  // "Documento"
  TDBDateEdit *DBDateEdit1, *DBDateEdit2, *DBDateEdit3, *DBDateEdit4, *cxDBDateEdit1;
  TLabel *Label6, *Label45;
  TDBText *DBText28;
  TDBEdit *DBEdit4, *DBEdit7, *ZoruzoDBCalcEdit4, *DBEdit11, *DBEdit8, *dbMultaPerc, *DBEdit9, *dbMoraPerc, *DBEdit12,
      *DBEdit16, *DBEdit14, *dbEdtTaxaBoleto, *DBEdit10, *DBEdit3, *edtOrdemExp;
  TDBComboBox *DBComboBox1;
  TSpeedButton *b_indice, *b_Banco, *btnOrdemVenda;
  TPageControl *pgcObservacao;
  TDBMemo *edmObservacao, *edmObservacaoPagEletronico;
  TPanel *pnlFechamentoCambio, *pnlOrdemVenda;
  TLabel *lblOrdemVenda;
  // "Distribuição Financeira"
  TQuery *Q_Custo_Titulo_Pagar, *Q_Total_Custo;
  TUpdateSQL *Upd_Custo_Titulo_Pagar;
  TDataSource *DS_Custo_Titulo_Pagar, *DS_Total_Custo;
  TDBGrid *DBGrid2;
  TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
  TLabel *lblValorTituloCusto, *lblDistribuido, *lblADistribuir;
  // the apportionment tables, with the unified chart
  TPanel *Panel12;
  TEdit *edtTabela;
  TSpeedButton *b_tabela, *b_aplica_tabela;
  TLabel *lblTabela;
  // "Favorecido"
  TDBEdit *edtFavorecido;
  TSpeedButton *btnFavorecido;
  TLabel *lblCNPJ;
  // "Histórico Pagamento"
  TQuery *Q_ConfigKovra, *Q_Resumo;
  TDataSource *DSQ_Baixa, *DS_Resumo;
  TDBGrid *DBGrid1;
  TSpeedButton *b_imprimir;
  TMenuItem *MenuItem6;
  TPanel *Panel3, *pLegenda, *pMoedaNacional, *pCotacao, *pMoedaEstrangeira;
  TLabel *lbMoedaNacional, *lbMoedaEstrangeira, *LbNacional, *LbEstrangeira1, *LbEstrangeira2, *Label42;
  TDBText *DBText27, *DBText15, *DBText11, *DBText35, *DBText41, *DBText43, *DBText42;
  TppReport *RB_Relatorio;
  TppImage *ppLogotipo;
  TppLabel *ppLiquidadoNacional, *ppLiquidadoEstrangeira, *ppEmAberto;
  TppDBText *ppValorLiquidadoEstrangeira, *ppValorEmAberto;
  // "Histórico Cancelamento PagFor", "Hist. Cancelamento Baixa", "Histórico Aprovação"
  TQuery *Q_HistoricoCancelamentoPagFor, *Q_HistoricoCancelamento, *Q_HistoricoAprovacao, *Q_Parametros;
  // "Anexos"
  TQuery *Q_TituloPagarAnexos;
  TUpdateSQL *Upd_TituloPagarAnexos;
  TDataSource *DS_TituloPagarAnexos;
  TDBGrid *DBGrid_Anexos;
  TSpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
  TMenuItem *Adiciona2, *Modifica2, *Exclui2;
  // "Nota Entrada", or "Compensação" of an advance (with Q_Total)
  TQuery *Q_NotaEntrada, *Q_TipoBaixa;
  TDataSource *DS_NotaEntrada, *DS_TipoBaixa;
  TGroupBox *gbNotaEntrada, *gbTipoBaixa;
  TPanel *p_Total;
  TDBGrid *DBGrid_NotaEntrada, *DBGrid_TipoBaixa;
  TSpeedButton *B_Vencimentos, *B_AnexosNotaEntrada;
  // "Conversão", "Títulos de Adiantamento"
  TQuery *Q_ConversaoOrigem, *Q_ConversaoDestino, *Q_TitulosAdiantamento;
  TDataSource *ds_Conversao, *DS_TitulosAdiantamento;
  TDBGrid *DBGrid_ConversaoOrigem, *DBGrid_ConversaoDestino;
  // "Modalidade Pagamento"
  TQuery *Q_Titulo_Modalidade, *Q_Total_Modalidade;
  TUpdateSQL *Upd_Titulo_Modalidade;
  TDataSource *DS_Titulo_Modalidade;
  TDBGrid *DBGrid3;
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
  // "Ocorrências"
  TDBGrid *DBGrid4;
  TSpeedButton *b_add_ocorrencia, *b_del_ocorrencia;

  // ---- operations for the engine and the other screens
  // Saves the title without leaving the screen: post, apply, commit the cache, edit again.
  void Gravar(TQuery *Tabela);
  void AtivaDesativaControle();
  // After the title was read again: its apportionment reopened and, without the incoming
  // invoice's header, the header fields an existing title keeps locked.
  void AposRecarregarTitulo();
  void Exibe_Fechamento_Cambio();
  void Define_Local_Cobranca();
  void Verifica_Empresa_Permitida(double Empresa, TWinControl *Controle);
  void Habilita_Data_Emissao();
  // One item of the origin group by its value.
  void HabilitaOrigem(const QString &Valor, bool Habilita);
  // Whether the title has apportionment rows.
  bool TemRateio() const;
  void ReabreTotal(double Chave);
  // Refuses an editable title whose species needs apportionment when the stored lines do
  // not add up to its value in cents.
  void Verifica_Rateio();
  // The title's apportionment copied to an instalment of Valor; the last line takes the
  // difference. Runs in the caller's transaction.
  void CopiaRateioParcela(double Titulo, double Parcela, double Valor);
  // Aborts with the message when the user may not add (0), change (1) or delete (2) lines.
  bool VerificaPermissaoDistribuicao(int Acao);
  // The lines of a note's title made anew from the note's, in the transaction that stores
  // the title (its own when none is open; a savepoint of a goods return's).
  void GeraCustoTituloPagar();
  void AbreCusto();
  void ReabreTotalCusto();
  // What is still to distribute: the totals' row, or the title's whole value without lines.
  double ADistribuir() const;
  // The note owns the lines of its title from the configured day on.
  bool CustoPertenceNota();
  void b_adicionaClick(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  void b_tabelaClick(TComponent *Sender);
  void edtTabelaExit(TComponent *Sender);
  // The title's lines made anew from the table, after the question.
  void b_aplica_tabelaClick(TComponent *Sender);
  // Acao in the transaction open (a goods return's under a savepoint), or in its own.
  void NaTransacaoDoTitulo(const std::function<void()> &Acao);
  void Q_Custo_Titulo_PagarAfterInsert(TDataSet *DataSet);
  void Q_Custo_Titulo_PagarBeforePost(TDataSet *DataSet);
  void Q_Custo_Titulo_PagarBeforeDelete(TDataSet *DataSet);
  TF_GerarParcelasContasPagar *F_Parcelas = nullptr;

  // ---- handlers
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void Grava() override;
  void PageControl1Change(TComponent *Sender);
  void b_parcelaClick(TComponent *Sender);

  // ---- header entry (U_Titulo_Pagar_Detalhe_Cabecalho.cpp)
  void DBEdit20Exit(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void DBEdit15Exit(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void DBEdit2Exit(TComponent *Sender);
  void DBEdit18Exit(TComponent *Sender);
  void DBEdit4Exit(TComponent *Sender);
  void DBEdit7Exit(TComponent *Sender);
  void dbMultaPercExit(TComponent *Sender);
  void DBEdit8Exit(TComponent *Sender);
  void dbMoraPercExit(TComponent *Sender);
  void DBEdit12Exit(TComponent *Sender);
  void DBEdit16Exit(TComponent *Sender);
  void ZoruzoDBCalcEdit4Exit(TComponent *Sender);
  void DBDateEdit2Exit(TComponent *Sender);
  void DBDateEdit3Exit(TComponent *Sender);
  void edtOrdemExpExit(TComponent *Sender);
  void edtFavorecidoExit(TComponent *Sender);
  void b_FornecedorClick(TComponent *Sender);
  void b_EmpresaClick(TComponent *Sender);
  void B_EspecieClick(TComponent *Sender);
  void RG_OrigemExit(TComponent *Sender);
  void RG_OrigemEnter(TComponent *Sender);
  void RG_OrigemClick(TComponent *Sender);
  // What the origin shown calls for: the notes' page, the contract or the enrolment (on show
  // and on every choice).
  void RG_OrigemChange(TComponent *Sender);
  void habilita_origem_previsao();
  // Refuses a modality row whose favoured party's CNPJ or CPF is invalid, when the
  // configuration checks them.
  void ValidaDocumentoFavorecido(TDataSet *DataSet);
  // ---- values (U_Titulo_Pagar_Detalhe_Valores.cpp)
  // The record's updated value (the database's) and net value (of the server's day), in edit.
  void Calcula_Valor_Liquido();
  double Retorna_Valor_Liquido();
  double Retorna_Valor_Indice(double Indice);
  static double Arredonda_Centavos(int Casas, double Valor);

  // ---- settlement history (U_Titulo_Pagar_Detalhe_Historico.cpp)
  // The history, its totals per currency and the currency captions, for the current title.
  void AbreHistorico();
  // The settlement history alone, in full.
  void AbreBaixas();
  // Its query with the title and the day (not opened).
  void ParametrizaBaixas();
  void Exibe_Paineis_Moeda(bool Exibe);
  QString Retorna_Cifra_Moeda(double Indice);
  // The gross settled outside payment modalities, reversals subtracted; leaves the history
  // narrowed to them (the caller reloads it).
  double Soma_Baixas_Sem_Modalidade();
  // The query that sum reads (not opened).
  std::unique_ptr<TQuery> ConsultaBaixasSemModalidade();
  // That query as an opening of the modalities sent it ahead, taken by the opening's sum.
  std::unique_ptr<TQuery> baixasDaAbertura;
  // The report's foreign line and "Em Aberto" placed as the screen shows its rows.
  void PreparaRelatorio();
  void b_imprimirClick(TComponent *Sender);
  // The cancellation and approval histories; their pages shown as their rows and the
  // company's approvals ask.
  void AbreHistoricosCancelamento();

  // ---- notes, conversions, advance titles (U_Titulo_Pagar_Detalhe_Notas.cpp)
  // The page captioned and laid out for the record's origin: an advance shows its compensation.
  void LayoutNotaEntrada();
  void AbreNotaEntrada();
  // The first conversion the title takes part in; its page only when it produced titles.
  void AbreConversao();
  void AbreTitulosAdiantamento();
  // The sales-order panel only for a title that a receivable was compensated with.
  void Exibe_Ordem_Venda();

  // ---- payment modalities (U_Titulo_Pagar_Detalhe_Modalidades.cpp)
  void AbreModalidades();
  // "Valor Carteira": what the title still leaves to its modalities, stored with the title
  // being changed (a new title takes it at its save).
  void AtualizaValorCarteira();
  // What the title's modalities still carry: launched less rejected, less what was settled.
  double ValorModalidadeAberto();
  // The same, kept as what the clerk's screen was built on (lancadoVisto).
  double LeValorModalidadeAberto();
  void Q_Titulo_ModalidadeAfterOpen(TDataSet *DataSet);
  void Q_Titulo_ModalidadeAfterInsert(TDataSet *DataSet);
  // The row's checks by paying bank and launch form; the open rows never pass the net value.
  void Q_Titulo_ModalidadeBeforePost(TDataSet *DataSet);
  void VerificaPixModalidade(TDataSet *DataSet);
  void SpeedButton1Click(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void SpeedButton3Click(TComponent *Sender);

  // ---- attachments (U_Titulo_Pagar_Detalhe_Anexos.cpp)
  // Blanks and the signs a file name may not carry made "_".
  static QString Nome_Arquivo_Valido(const QString &Texto);
  void AbreAnexos();
  void B_AdicionaAnexosClick(TComponent *Sender);
  void B_ModificaAnexosClick(TComponent *Sender);
  void B_ExcluiAnexosClick(TComponent *Sender);
  // The current attachment opened as a document; its path, or empty when refused.
  QString AbreAnexo();
  // A stored file (Tabela's row whose Chave is Id) opened the same way; removed with the others.
  QString AbreAnexoGuardado(const QString &Tabela, const QString &Chave, double Id);
  // The copies the detail opened, removed.
  void RemoveAnexosAbertos();

  // ---- occurrences (U_Titulo_Pagar_Detalhe_Ocorrencia.cpp)
  void b_add_ocorrenciaClick(TComponent *Sender);
  void b_del_ocorrenciaClick(TComponent *Sender);
  void DBGrid4CellClick(TColumn *Column);
  void Q_HistoricoOcorrenciaAfterInsert(TDataSet *DataSet);
  void Q_HistoricoOcorrenciaBeforePost(TDataSet *DataSet);
  void Q_HistoricoOcorrenciaBeforeDelete(TDataSet *DataSet);
  void AbreOcorrencias();
  // A title number with the accented letters and the signs a bank refuses made plain.
  static QString NormalizaNumero(const QString &Numero);

  // Whether the installation keeps the academic origins, read when the form is made.
  bool academico = false;
private:
  void CriaCabecalho();
  void CriaDocumento();
  void CriaFavorecido();
  void CriaOcorrencias();
  void CriaDistribuicao();
  void CriaHistorico();
  void CriaAnexos();
  void CriaHistoricosCancelamento();
  void CriaNotaEntrada();
  void CriaModalidades();
  void CriaConversao();
  void CriaTitulosAdiantamento();
  void GravaAntesDoAnexo();
  QStringList anexosAbertos;
  void CriaRelatorio();
  void MostraMoedas();
  QString sql_baixa;
  int oldOrigem = -1;
  bool voltandoOrigem = false;
  // The clerk confirmed dropping the title's notes with its origin: done in the save.
  bool desvincularNotas = false;
  // The show reloads the history itself right after the modalities.
  bool historicoNoShow = false;
  // The server's day the show's statements read, taken once with them; empty outside the show
  // and an opening of the modalities (which takes it with its rows).
  QDate hojeDoShow;
  QDate HojeServidor() const;
  // The modalities' net open amount and what the rows leave of it, at their last opening.
  double liquidoModalidades = 0, restanteModalidades = 0;
  // the open modality amount when the rows were read or a row was begun
  double lancadoVisto = 0;
  void DesvinculaNotas();
  bool gerandoCusto = false, postandoCusto = false;
  // A lookup of the newer dialog over a code edit (Operador 1 "Iniciado", 3 "Contendo").
  void PesquisaCodigo(TDBEdit *Edit, const QString &Sql, int Resultado, int ColunaPadrao,
                      void (TF_Titulo_Pagar_Detalhe::*Saida)(TComponent *), bool ComoTexto = false, int Operador = 1);
  void CriaPesquisas();
  void GravaAntesDaOcorrencia(bool Inclusao);
  bool Editando() const;
  void DBEdit9Exit(TComponent *Sender);
  void Trava(TWinControl *Controle, bool Travado);
  bool PrazoMinimoAtendido();
  void LeConfiguracao();
  void LeAdiante(std::optional<TDatabase::ReadAhead> &Leitura, double Chave);
  // Read at every show; a missing row leaves it empty (values compare unequal).
  QVariantMap Configuracao;
};

extern TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe;

// A save or delete of the title or of one of its rows; for a goods return's title it runs in
// the return's transaction, which the wizard commits or undoes: a failure undoes only its own
// writes (a savepoint) and nothing here commits.
void NaTransacaoDaDevolucao(TF_DetailGridComum &Form, const std::function<void()> &Acao);
