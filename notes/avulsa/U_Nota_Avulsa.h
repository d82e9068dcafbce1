#pragma once
// The stand-alone outbound notes (ORIGEM "M"): the list of one company's notes, filtered by
// period and situation, from which a clerk creates, changes, closes, deletes and sends them.
// The note is the list's current row of Q_Nota_Saida; its editor binds to DS_Nota_Saida.
//
// The host compiles this declaration too: its service-note print builds the form with the
// constructor alone (the print queries, RDprint, PrintDialog1), without the editor and the
// invoiced-notes form that FormCreate makes. The caller of the service layout puts the
// SEQUENCIAL_NOTA_SAIDA of the notes under key 3 of KOVRA.CLAUSULA_IN; the other stand-alone
// layouts read the notes under key 0 and F_Nota_Avulsa (PrintDialog1 by name, id_propriedade
// through its print context), never this class.
#include "C_EntryGrid2.h"
#include "U_ContextoImpressao.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <Forms.h>
#include <RDprint.h>
#include <StdCtrls.h>

class TDBGrid;
class TDBLookupComboBox;
class TDateTimePicker;
class TPrintDialog;
class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa : public TF_EntryGrid2 {
public:
  explicit TF_Nota_Avulsa(TComponent *AOwner);
  ~TF_Nota_Avulsa() override;

  // ---- what the layouts and the other forms read
  // Stand-alone notes (origin "M") of key list 3, with their customer's address.
  TQuery *Q_NotaSaida;
  // Service items of a note (:SEQUENCIAL_NOTA_SAIDA), by item sequence.
  TQuery *Q_Itens;
  // Distinct ISS rows of a note (:SEQUENCIAL_NOTA_SAIDA).
  TQuery *Q_Tributacao;
  // 72 x 170 at six lines per inch, 20 cpi, port "LPT1", no preview, through the spooler.
  TRDprint *RDprint;
  TPrintDialog *PrintDialog1;
  TContextoNotaAvulsa &Impressao = *new TContextoNotaAvulsa(this);
  double &id_propriedade = Impressao.id_propriedade;
  double Incide_ISS = 0;
  int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;

  // ---- the list
  TQuery *Q_Nota_Saida = nullptr, *Q_Empresa = nullptr, *Q_Parametros = nullptr, *Q_VerificaCliente = nullptr,
         *Q_NumeroNFe = nullptr, *Q_buscaNumeroAtual = nullptr;
  TDataSource *DS_Nota_Saida = nullptr, *DS_Empresa = nullptr;
  TUpdateSQL *Upd_Nota_Saida = nullptr;
  TStoredProc *SP_DESCRICAO_SITUACAO_TELAS = nullptr;
  TPanel *Panel_Filtro = nullptr;
  TDBLookupComboBox *combo_empresas = nullptr;
  TDateTimePicker *ADTDataInicial = nullptr, *ADTDataFinal = nullptr;
  TCheckBox *CkbAbertas = nullptr, *CkbDivergentes = nullptr, *CkbEmEmissao = nullptr, *CkbEmitidas = nullptr,
            *CkbCanceladas = nullptr, *CkbDenegadas = nullptr;
  TDBGrid *DBGrid1 = nullptr;
  TSpeedButton *B_Localiza = nullptr, *b_eDoc = nullptr, *b_boleto = nullptr, *b_duplicata = nullptr;
  TMenuItem *Localiza1 = nullptr, *eDoc1 = nullptr;

  // Species, series and number of the current row from its order category.
  void ValidarCategoria_ComValidacao();
  void ValidarCategoria_SemValidacao();
  // The six-zero rule: a number of more than six digits ending in six zeros is skipped.
  static double PulaSeisZeros(double Numero);

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender);
  void b_eDocClick(TComponent *Sender);
  void b_boletoClick(TComponent *Sender);
  void b_duplicataClick(TComponent *Sender);
  void FormClose(TComponent *Sender, TCloseAction &Action);

  void Q_Nota_SaidaBeforeOpen(TDataSet *DataSet);
  void Q_Nota_SaidaAfterOpen(TDataSet *DataSet);
  void Q_Nota_SaidaAfterScroll(TDataSet *DataSet);
  void Q_Nota_SaidaAfterInsert(TDataSet *DataSet);
  void Q_Nota_SaidaBeforePost(TDataSet *DataSet);
  void Q_Nota_SaidaBeforeDelete(TDataSet *DataSet);

  // The box of a situation letter (P, D, G, I, C, R), whose caption and colour it shows.
  TCheckBox *CaixaSituacao(const QString &Letra) const;

private:
  // How the number of the row being inserted is taken at its save: from the company's
  // generator (type, and the category's own series and species), or as the highest stored
  // number plus one; empty when the clerk's number stands.
  struct TNumeracao {
    QString tipo, serie, especie;
    bool maximo = false, ativa = false;
    double proposta = 0;
  } numeracao;
  // What the highest-number rule counts: the species, the series (null: any) and the incoming
  // notes (KOVRA_MAT.PROXIMO_NUMERO_NOTA_SAIDA's 'S' or 'T').
  struct TContaMaximo {
    QString especie;
    QVariant serie;
    QString entradas;
  };
  static TContaMaximo ContaMaximo(double Empresa, const QString &Especie, const QString &Serie, bool SoEspecieNF);
  double ProximoNumeroPorMaximo(double Empresa, const QString &Especie, const QString &Serie, bool SoEspecieNF) const;
  void TomaNumeroNaGravacao();
  QVariant categoriaCarregada, totalCarregado;
  TF_Nota_Avulsa_Detalhe *Editor();
};

extern TF_Nota_Avulsa *F_Nota_Avulsa;

// The settings the list declares for its printer (RDprint): 72 x 170 at six lines per inch,
// 20 cpi, port "LPT1", through the spooler, no preview; a cancelled set-up ends in the silent
// abort. The host gives the stand-alone layouts a fresh printer so set.
inline void PreparaImpressoraNotaAvulsa(TRDprint &P) {
  P.SetName("RDprint");
  P.SetTamanhoQteLinhas(72);
  P.SetTamanhoQteColunas(170);
  P.SetTamanhoQteLPP(Seis);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetPortaComunicacao("LPT1");
  P.SetUsaGerenciadorImpr(true);
  P.OpcoesPreview()->SetPreview(false);
  P.OnCancel = [](TComponent *) { Abort(); };
}

// The first column of the first row of a statement with named parameters (null without a
// row), and a statement run for its effect, both on "Data_Base".
using TValoresNota = std::initializer_list<std::pair<const char *, QVariant>>;
QVariant ValorNota(const QString &Sql, const TValoresNota &Parametros);
void ExecutaNota(const QString &Sql, const TValoresNota &Parametros);

// A refused entry: its message, the focus back on the control, then the silent abort.
[[noreturn]] void RecusaNota(const QString &Mensagem, TWinControl *Foco = nullptr, TMsgDlgType Tipo = mtError);

// The outbound natures with their geographic type (DE inside the state, FE outside, EI
// abroad) and name, as a statement to select from.
extern const char *const NaturezasSaida;
// The refusal of a CFOP for a note from the company's state to the recipient's (empty when
// it fits), or that it does not exist; Nome takes the nature's upper-cased name.
QString ConfereNaturezaSaida(const QString &Cfop, const QString &UfEmpresa, const QString &UfDestino, QString &Nome);

// The list, for the readers that need it open; "Tela de Notas Avulsas não está aberta."
// when it is not.
TF_Nota_Avulsa *NotaAvulsaAberta();
