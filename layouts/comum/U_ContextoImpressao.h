#pragma once
// What a print layout takes from the screen that calls it, on the platform's types alone: the
// screen's published components (queries, text printers, entry fields), found by the names the
// screen gives them, and the values the caller leaves before the call and reads back after it.
// A layout never sees the screen's class: the exports receive the screen as a component and
// build the layout's context from it.
//
// The values travel in one component the screen owns under the name "ContextoImpressao": the
// caller (the screen itself, or whoever prepares it for a headless print) fills it before
// calling a layout by name, the layout reads and writes it, and the caller reads back what the
// layout handed back. A screen whose own members are print values keeps them there (its
// members refer to the context's), so that its code and the layout see one value.
#include <Classes.h>
#include <SysUtils.h>

#include <QFile>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class TCheckBox;
class TExtenso;
class TPrintDialog;
class TcxDateEdit;
class TcxRadioGroup;
class TDateTimePicker;
class TDBGrid;
class TDBMemo;
class TEdit;
class TMemo;
class TNumEdit;
class TQuery;
class TRDprint;

// The screen's component of that name and class. A screen without it cannot print this layout:
// it raises, naming the component.
template <class T>
T *Componente(const TComponent &Tela, const char *Nome) {
  auto *c = dynamic_cast<T *>(Tela.FindComponent(Nome));
  if (!c) throw Exception(QString("Componente %1 não encontrado em %2").arg(Nome, Tela.Name()));
  return c;
}

// Each member of the list bound to the screen's component of its name.
template <class T>
void LigaComponentes(const TComponent &Tela, std::initializer_list<std::pair<T **, const char *>> Membros) {
  for (const auto &[membro, nome] : Membros) *membro = Componente<T>(Tela, nome);
}

// The values of one screen's prints. Each kind of screen (return notes, certificates, ...) keeps
// its own derived context; a screen is of one kind, so the name finds the kind it made.
class TContextoImpressao : public TComponent {
public:
  static constexpr const char *Nome = "ContextoImpressao";
  explicit TContextoImpressao(TComponent *Tela) : TComponent(Tela) { SetName(Nome); }

  // The context of Tela, made (owned by it) on first need.
  template <class T>
  static T &Da(TComponent &Tela) {
    if (auto *c = Tela.FindComponent(Nome)) return static_cast<T &>(*c);
    return *new T(&Tela);
  }
  // The same, its components bound to Tela's (the kind's Liga), as an export builds it.
  template <class T>
  static T &Ligado(TComponent &Tela) {
    T &c = Da<T>(Tela);
    c.Liga(Tela);
    return c;
  }
};

// A return note's print: the rural property whose address the note carries.
class TContextoDevolucao : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  double id_propriedade = 0;  // ID_PROPRIEDADE_RURAL chosen for the print; 0 for none
};

// A stand-alone note's print: the rural property the clerk chose on the list, whose print
// dialog the layouts find by name on it; the service-note layout, called with the list itself,
// prints from its queries (Liga).
class TContextoNotaAvulsa : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  void Liga(const TComponent &Tela);

  double id_propriedade = 0;
  TQuery *Q_NotaSaida = nullptr, *Q_Itens = nullptr, *Q_Tributacao = nullptr;
  // The list the layouts of stand-alone notes read (the one opened last; with none open it
  // raises), which the notes module provides.
  static std::function<TComponent &()> &ListaAberta() {
    static std::function<TComponent &()> lista;
    return lista;
  }
};
inline TComponent &ListaNotaAvulsaAberta() { return TContextoNotaAvulsa::ListaAberta()(); }
inline TContextoNotaAvulsa &ContextoNotaAvulsa(TComponent &Tela) {
  return TContextoImpressao::Ligado<TContextoNotaAvulsa>(Tela);
}

// A sanitary certificate's or transit guide's print. The components are the certificate form's
// own, looked up by name at the export (Liga); the print state and the form's closing blocks
// are the form's, which it leaves here before each call (see the form's header for what each
// holds) and reads back after it.
class TContextoCertificado : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  // The components of Tela by their names.
  void Liga(const TComponent &Tela);

  TQuery *Q_Relatorio = nullptr, *Q_Empresa = nullptr, *Q_Pedidos = nullptr, *Q_Verifica_Imprime_Dados = nullptr,
         *Q_SIF = nullptr;
  TRDprint *RDprint1 = nullptr, *RDprint2 = nullptr;
  TDBGrid *DBGrid2 = nullptr;
  TDBMemo *DBMemo1 = nullptr;
  TcxRadioGroup *ZoruzoRadioGroup1 = nullptr;
  TEdit *edSerie = nullptr, *edGrau1 = nullptr, *edGrau2 = nullptr;
  TNumEdit *edVias = nullptr, *edNumeroDocumento = nullptr;
  TEdit *edit_notas = nullptr, *edit_consignatario = nullptr, *edit_destino = nullptr, *edit_embarcador = nullptr,
        *edit_remetente = nullptr;
  TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  TEdit *edtPontoEmbarque = nullptr, *edtMarca = nullptr, *edtEstabelecimentoOrigem = nullptr, *edtRemetente = nullptr,
        *edtEmbarcador = nullptr;
  TDateTimePicker *ZoruzoDateTimeEdit3 = nullptr;
  TEdit *EdtSIF = nullptr;
  TcxDateEdit *edit_data_emissao = nullptr;
  TEdit *edObsGeral = nullptr;
  TMemo *Memo1 = nullptr;

  // ---- print state, shared by the form and the layout
  int Col = 0;
  bool ImprimeDiversos = false, ChecouDiversos = false;
  QString Consignatario_Ini, Consignatario_Fim, Destino_Ini, Destino_Fim;
  double Total_Quantidade = 0, Total_Peso = 0;
  QString Consignatario_Primeiro, Destino_Primeiro;
  double Total_Formulario_Qtde = 0, Total_Formulario_Peso = 0;
  int Numero_Documento = 0, Quantidade_Documentos = 0;
  int layout_comestivel = 0;
  QString Consignatario, Destino;
  int NumeroDocumento = 0, QuantidadePedidos = 0;

  // ---- the form's operations, which the form sets
  std::function<void()> VerificaDiversosImpressao;
  std::function<QString(const QString &Texto)> RemoveQuebraLinha;
  std::function<void()> ImprimeTotaisGuiaTransitoGanfiro, ImprimeTotaisGuiaTransitoOsmira,
      ImprimeTotaisCertificadoSanitarioOsmira, ImprimeTotaisFormularioGuia, ImprimeTotaisGuiaTransitoAstura;
};
// The certificate context of the form an export received, bound to its components.
inline TContextoCertificado &ContextoCertificado(TComponent &Tela) {
  return TContextoImpressao::Ligado<TContextoCertificado>(Tela);
}

// A loose-sheet certificate or guide: the stand-alone certificate form's typed rows and texts.
class TContextoCertificadoAvulso : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  void Liga(const TComponent &Tela);

  TQuery *Q_Certificado_Avulsa = nullptr, *Q_Empresa = nullptr;
  TRDprint *RDprint1 = nullptr;
  TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
        *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
        *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;
  TMemo *Memo1 = nullptr;
};
inline TContextoCertificadoAvulso &ContextoCertificadoAvulso(TComponent &Tela) {
  return TContextoImpressao::Ligado<TContextoCertificadoAvulso>(Tela);
}

// A stand-alone note's sanitary certificate or transit guide: the components are the print
// dialog's own, looked up by name at the export; the running totals, the consignee and
// destination checks and the dialog's closing blocks are the dialog's (see its header), and
// Q_EmpresaNota is the company of the note the dialog prints for.
class TContextoCertificadoNota : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  void Liga(const TComponent &Tela);

  TEdit *edSerie = nullptr, *edGrau1 = nullptr, *edGrau2 = nullptr;
  TNumEdit *edVias = nullptr;
  TDateTimePicker *ZoruzoDateTimeEdit3 = nullptr;
  TEdit *edNumeroLacre = nullptr, *edMeioTransporte = nullptr, *edPlaca = nullptr, *EdtSif = nullptr;
  TMemo *Memo1 = nullptr;
  TQuery *Q_Verifica_Imprime_Dados = nullptr, *Q_Relatorio = nullptr;
  TRDprint *RDprint1 = nullptr;
  TQuery *Q_EmpresaNota = nullptr;

  // ---- print state, shared by the dialog and the layout
  double Total_Quantidade = 0, Total_Peso = 0;
  QString Consignatario_Ini, Consignatario_Fim, Destino_Ini, Destino_Fim;
  bool ImprimeDiversos = false, ChecouDiversos = false;
  int layout_comestivel = 0;

  // ---- the dialog's operations, which the dialog sets
  std::function<void()> VerificaDiversos;
  std::function<QString(const QString &Linha)> RemoveChar;
  std::function<int()> VerificaProdutoComestivelNaoComestivel;
  std::function<void()> ImprimeTotaisCertificadoSanitario, ImprimeTotaisCertificadoSanitarioBenvira,
      ImprimeTotaisGuiaTransitoGanfiro, ImprimeTotaisGuiaTransitoBenvira, ImprimeTotaisGuiaTransitoHestane;
};
inline TContextoCertificadoNota &ContextoCertificadoNota(TComponent &Tela) {
  return TContextoImpressao::Ligado<TContextoCertificadoNota>(Tela);
}

// The caller's page as a layout found it, put back when the layout returns (also on failure):
// a later print from the caller whose page leaves the spacing, pitch or size unset would
// otherwise print on the layout's own.
class TPaginaGuardada {
public:
  explicit TPaginaGuardada(TRDprint *P);
  ~TPaginaGuardada();
  TPaginaGuardada(const TPaginaGuardada &) = delete;
  TPaginaGuardada &operator=(const TPaginaGuardada &) = delete;

private:
  TRDprint *p;
  int linhas, colunas, lpp, fonte;
};

// An outbound note's or trade bill's print from the invoiced-notes browser: the components are
// the browser's own, looked up by name at the export; the values are the browser's, which its
// caller leaves before calling a layout (see the browser's header) and reads back after it:
// numero_nota_inicial ends as the number the next note would take.
class TContextoNotaFaturada : public TContextoImpressao {
public:
  using TContextoImpressao::TContextoImpressao;
  void Liga(const TComponent &Tela);

  TQuery *Q_Nota_Fiscal = nullptr, *Q_Parametros = nullptr, *Q_VerificaZirevevi = nullptr,
         *Q_VerificaDistribuicao = nullptr, *Q_Imprime_Nota = nullptr, *Q_Item_Nota = nullptr,
         *Q_Item_Nota_MetodoC = nullptr, *Q_Item_Nota_Frig = nullptr, *Q_Fatura = nullptr, *Q_TituloNota = nullptr,
         *Q_Titulo_Observacao = nullptr, *Q_Observacao = nullptr, *Q_Observacao_MetodoC = nullptr,
         *Q_ObservacaoZirevevi = nullptr, *Q_PesoNota = nullptr, *Q_Frete = nullptr, *Q_Resumo = nullptr,
         *Q_PesquisaEmpresa = nullptr, *Q_Atualiza_Nota = nullptr, *Q_Atualiza_Titulo = nullptr,
         *Q_Atualiza_NotaC = nullptr, *Q_VerificaPauta = nullptr, *Q_VerificaReducao = nullptr,
         *Q_Impressao_Duplicata = nullptr, *Q_DuplicataSemTitulo = nullptr, *Q_Impressao_Duplicata_Sabrino = nullptr,
         *Q_Item_Nota_Roscalia = nullptr, *Q_Item_Nota_Geral = nullptr, *Q_Item_Nota_Pradela = nullptr,
         *Q_Item_Pedido = nullptr, *Q_Obs_Sabrin = nullptr;
  TRDprint *RDprint = nullptr, *RDprint1 = nullptr, *RDprint2 = nullptr, *RDprint3 = nullptr, *RDprint4 = nullptr,
           *RDPrintDup = nullptr;
  TExtenso *Extenso1 = nullptr;
  TPrintDialog *PrintDialog1 = nullptr;

  // ---- handed in by the caller
  QString sql_impressao;            // Q_Imprime_Nota as designed
  QString sql_impressao_duplicata;  // the trade-bill query chosen at show, ends inside its WHERE
  QString clausula_in;              // note keys joined by ","
  double numero_nota_inicial = 0;   // first form number; handed back as the next one
  double controla_formulario = 0;   // > 0 the layout numbers the notes; 0 it does not; < 0 no print
  bool VerificouCondEspeciais = false;
  QString CondEspeciais;
  // ---- working values of the layouts
  QString extenso, texto1, texto2, texto3;
  QFile F;  // the trade-bill text file a layout assigns

  // ---- the browser's own answers, which the browser sets
  std::function<QString()> ClausulaInNumeros;  // clausula_in as the numbers of an "IN (...)"
  std::function<QString(const QString &Rec, int QUANT)> RetRec;  // Rec after blanks up to QUANT characters
  std::function<double()> Romaneio;  // the load list the browser shows
};
inline TContextoNotaFaturada &ContextoNotaFaturada(TComponent &Tela) {
  return TContextoImpressao::Ligado<TContextoNotaFaturada>(Tela);
}
