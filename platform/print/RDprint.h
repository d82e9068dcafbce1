#pragma once
#include "Classes.h"
#include "CodePage.h"
#include "TextJob.h"

#include <QString>
#include <functional>
#include <initializer_list>

// Page and font settings of the text printer, under the names the layouts use.
enum TTamanhoQteLPP { Seis, Oito };
enum TFonteTamanhoPadrao { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
enum TFonte { normal, negrito, italico, sublinhado, expandido, comp12, comp15, comp17, comp20 };
enum TBotaoPreview { Ativo, Inativo };
// Transliterate: accented letters print in the printer's character set;
// SemAcento: they print as their base letters.
enum TAcentuacao { Transliterate, SemAcento };

// A set of fonts for ImpF, written as the layouts write it: {negrito, comp12}.
class TFonteSet {
public:
  TFonteSet() = default;
  TFonteSet(std::initializer_list<TFonte> fonts);
  TFonteSet(TFonte font) : TFonteSet({font}) {}
  bool Contains(TFonte font) const { return bits & (1u << font); }
  bool IsEmpty() const { return !bits; }
  QString Text() const;  // "[negrito, comp12]"

private:
  unsigned bits = 0;
};

class TRDprint;

class TOpcoesPreview {
public:
  bool Preview() const { return preview; }
  void SetPreview(bool value);
  TBotaoPreview BotaoImprimir() const { return botaoImprimir; }
  void SetBotaoImprimir(TBotaoPreview value);
  TBotaoPreview BotaoSetup() const { return botaoSetup; }
  void SetBotaoSetup(TBotaoPreview value);

private:
  friend class TRDprint;
  TRDprint *owner = nullptr;
  bool preview = false;
  TBotaoPreview botaoImprimir = Ativo;
  TBotaoPreview botaoSetup = Ativo;
};

// The text printer of pre-printed forms (RDprint's role). A job is opened with
// Abrir, filled with Imp/ImpF at line and column, broken into sheets with
// Novapagina and ended with Fechar, which prints it (raw ESC/P to the chosen
// printer or port) or shows it in the preview. Every job keeps the ordered
// record of its calls and renders to a page grid, to ESC/P bytes and to PDF.
//
// Placement: a text is placed when its line is 1 to 999 and its column is 1 or
// more; otherwise it is left out and OnErro is told. A text that runs past the
// declared columns, or a line past the declared lines, still prints: the
// sheet's grid grows to hold it, as the paper of a continuous form does.
// Control characters in a text do not print (they would move the paper).
class TRDprint : public TComponent {
public:
  explicit TRDprint(TComponent *AOwner = nullptr);
  ~TRDprint() override;

  int TamanhoQteLinhas() const { return geometry.lines; }
  void SetTamanhoQteLinhas(int value);
  int TamanhoQteColunas() const { return geometry.columns; }
  void SetTamanhoQteColunas(int value);
  TTamanhoQteLPP TamanhoQteLPP() const { return lpp; }
  void SetTamanhoQteLPP(TTamanhoQteLPP value);
  TFonteTamanhoPadrao FonteTamanhoPadrao() const { return fontePadrao; }
  void SetFonteTamanhoPadrao(TFonteTamanhoPadrao value);
  bool UsaGerenciadorImpr() const { return usaGerenciador; }
  void SetUsaGerenciadorImpr(bool value);
  const QString &PortaComunicacao() const { return porta; }
  void SetPortaComunicacao(const QString &value);
  TAcentuacao Acentuacao() const { return acentuacao; }
  void SetAcentuacao(TAcentuacao value);
  TOpcoesPreview *OpcoesPreview() { return &opcoesPreview; }
  // The CUPS printer chosen in Setup (used with UsaGerenciadorImpr); empty
  // means the default printer.
  const QString &Impressora() const { return impressora; }
  void SetImpressora(const QString &value);
  const QString &Titulo() const { return titulo; }
  void SetTitulo(const QString &value) { titulo = value; }
  // The printer's character set (CP850 unless the installation says otherwise).
  TCodePage CodePage() const { return codePage; }
  void SetCodePage(TCodePage value) { codePage = value; }

  bool Abrir();
  // The set-up dialog (printer and preview). False when cancelled: the job is
  // abandoned and OnCancel runs (where the forms raise the silent abort).
  bool Setup();
  void Imp(int Linha, int Coluna, const QString &Texto);
  void ImpF(int Linha, int Coluna, const QString &Texto, TFonteSet Fonte);
  void Novapagina();
  // Ends the job: shows it in the preview, or prints it. Throws EPrinterError
  // when the printer or port does not take it; the job is then not printed.
  void Fechar();
  // Ends an open job without printing it (a caller whose layout stopped halfway): its
  // sheets stay readable in Job() and nothing goes to a printer. Nothing when no job is open.
  void Descartar();

  bool Aberto() const { return open; }
  // The job being built, or the last one ended or abandoned.
  const textprint::Job &Job() const { return job; }
  int PaginaAtual() const { return int(job.pages.size()); }
  // How the last ended job left: printed (with where to), previewed, or not.
  bool Impresso() const { return printed; }
  const QString &Destino() const { return destination; }

  // Outputs of a job.
  QByteArray EscP() const;
  void SalvarPdf(const QString &path) const;
  // Prints the current or last job now, as Fechar would without preview.
  void Imprimir();

  std::function<void(TComponent *Sender, int Linha, int Coluna, const QString &Texto)> OnErro;
  std::function<void(TComponent *Sender)> OnCancel;

  // Headless printing, a setting every copy of this layer reads: with the environment
  // variable KOVRA_PRINT_TO naming a folder, Setup confirms at once without preview and
  // every job that Fechar prints lands in that folder as NNN-<title>.calls.txt (the call
  // record), .grid.txt (the page grid), .escp and .pdf, instead of going to a printer. With
  // KOVRA_PREVIEW_PRINTS=1 too (a run without windows), a job that ends in the preview (no
  // preview hook) is printed so when the preview's print button is active, else kept there as
  // NNN-<title>.previa.pdf and not printed.
  static QString PastaImpressao();

  // Replaces the set-up dialog (tests and headless runs). It gets the
  // component and answers whether the user confirmed.
  static void SetSetupHook(std::function<bool(TRDprint &)> hook);
  // Receives every job that Fechar prints, instead of a printer (tests).
  static void SetSpoolHook(std::function<void(const TRDprint &, const textprint::Job &)> hook);

private:
  friend class TOpcoesPreview;
  void Record(const QString &call);  // while a job is open
  void RecordAlways(const QString &call);
  void Place(int Linha, int Coluna, const QString &Texto, unsigned attributes, QLatin1String name, const QString &fonts);
  void StartPage();
  textprint::Geometry CurrentGeometry() const;
  bool ShowSetupDialog();
  void Spool();
  QString SaveToFolder(const QString &folder) const;
  void Preview();

  textprint::Geometry geometry;
  TTamanhoQteLPP lpp = Seis;
  TFonteTamanhoPadrao fontePadrao = S10cpp;
  bool usaGerenciador = true;
  QString porta = QStringLiteral("LPT1");
  TAcentuacao acentuacao = Transliterate;
  TOpcoesPreview opcoesPreview;
  QString impressora;
  QString titulo;
  TCodePage codePage = TCodePage::CP850;

  bool open = false;
  bool printed = false;
  QString destination;
  textprint::Job job;
};
