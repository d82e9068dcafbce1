/*
 * Gathers text placed by line and column into a job of pages, together with a written record of
 * the calls, and then previews or prints it. Abrir starts a job with its first page, Imp, ImpF and
 * Novapagina fill it, and Fechar closes it and passes it to Preview or Spool. Spool chooses
 * between a hook, the print folder and ESC/P bytes for a queue or port. The job stays in memory
 * after closing, so EscP, SalvarPdf and Imprimir can still use it until the next Abrir. Setters
 * write to the record only while a job is open.
 */
#include "RDprint.h"

#include "EscP.h"
#include "Printers.h"
#include "PrintPreview.h"
#include "TextPainter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <charconv>

namespace {

using namespace textprint;

// While a hook is set it answers in place of the setup dialog, returning true for a confirmed
// setup and false for a cancelled one.
std::function<bool(TRDprint &)> &SetupHook() {
  static std::function<bool(TRDprint &)> hook;
  return hook;
}

// A hook set here takes the job before the print folder or any printer is considered.
std::function<void(const TRDprint &, const Job &)> &SpoolHook() {
  static std::function<void(const TRDprint &, const Job &)> hook;
  return hook;
}

// Indexed by the TFonte value, so the order must follow the enumeration, with normal first and
// comp20 last.
const char *const kFontNames[] = {"normal", "negrito", "italico", "sublinhado", "expandido", "comp12", "comp15", "comp17", "comp20"};
const char *const kLppNames[] = {"Seis", "Oito"};
const char *const kPitchNames[] = {"S05cpp", "S10cpp", "S12cpp", "S15cpp", "S17cpp", "S20cpp"};
// Runs parallel to kPitchNames, since FonteTamanhoPadrao indexes both: entry 2 is "S12cpp" and 12.
// A change to one needs the same change in the other.
const int kPitches[] = {5, 10, 12, 15, 17, 20};

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

void AppendQuoted(QString &out, const QString &text) {
  out += '"';
  const auto plain = [](QChar c) { return c != '"' && c != '\\' && !IsControl(c); };
  // Most of the work is saved for text with nothing to escape, which is appended in one piece.
  // Otherwise each character is looked at, so that a call stays on one line of the record: a line
  // feed is written as \n and code 27 as \x1b.
  if (std::all_of(text.begin(), text.end(), plain)) {
    out += text;
    out += '"';
    return;
  }
  for (QChar c : text) {
    if (c == '"' || c == '\\') out += '\\', out += c;
    else if (c == '\r') out += QLatin1String("\\r");
    else if (c == '\n') out += QLatin1String("\\n");
    else if (c == '\t') out += QLatin1String("\\t");
    else if (IsControl(c)) out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else out += c;
  }
  out += '"';
}

QString Quote(const QString &text) {
  QString quoted;
  quoted.reserve(text.size() + 2);
  AppendQuoted(quoted, text);
  return quoted;
}

// "Imp(12, 5, \"TEXT\")" as the call record writes it, appended in place:
// every text placed is recorded, and format strings or temporaries would cost
// more than the placing. The head is put together in a local buffer.
void AppendPlacingCall(QString &out, QLatin1String name, int Linha, int Coluna, const QString &Texto, const QString &fonts) {
  // Bounded pieces (a call name, two numbers) in a buffer that holds them all.
  char head[64];
  // The largest head is 16 characters of name, 1 parenthesis, two numbers of up to 12 and two
  // separators of 2, or 45 of the 64 bytes. An int needs at most 11 characters, so to_chars has
  // room.
  char *next = std::copy_n(name.begin(), std::min<qsizetype>(name.size(), 16), head);
  *next++ = '(';
  next = std::to_chars(next, next + 12, Linha).ptr;
  *next++ = ',';
  *next++ = ' ';
  next = std::to_chars(next, next + 12, Coluna).ptr;
  *next++ = ',';
  *next++ = ' ';
  // The buffer has no terminating zero, so the length is given explicitly.
  out += QLatin1String(head, next - head);
  AppendQuoted(out, Texto);
  if (!fonts.isEmpty()) out += QLatin1String(", ") + fonts;
  out += ')';
}

// normal sets no attribute, so a set holding just normal gives 0, the same as a plain Imp.
unsigned AttributesOf(TFonteSet fonts) {
  unsigned attributes = 0;
  if (fonts.Contains(negrito)) attributes |= Bold;
  if (fonts.Contains(italico)) attributes |= Italic;
  if (fonts.Contains(sublinhado)) attributes |= Underline;
  if (fonts.Contains(expandido)) attributes |= Expanded;
  if (fonts.Contains(comp12)) attributes |= Pitch12;
  if (fonts.Contains(comp15)) attributes |= Pitch15;
  if (fonts.Contains(comp17)) attributes |= Pitch17;
  if (fonts.Contains(comp20)) attributes |= Pitch20;
  return attributes;
}

// A text job as a preview shows it.
class JobPages : public TPageSource {
public:
  // Keeps a reference to the job, which must stay alive and unchanged in its pages while a preview
  // uses it.
  explicit JobPages(const Job &job) : job(job) {}
  int PageCount() const override { return int(job.pages.size()); }
  QSizeF PageSizePoints(int i) const override { return textprint::PageSizePoints(job.pages.at(size_t(i))); }
  void PaintPage(QPainter &painter, int i, double dotsPerInch) const override {
    painter.save();
    // The page is drawn in points, so at 144 dpi the painter is scaled by 2. The save and restore
    // around it leave the caller's painter as it was.
    painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
    textprint::PaintPage(painter, job.pages.at(size_t(i)));
    painter.restore();
  }

private:
  const Job &job;
};

}  // namespace

TFonteSet::TFonteSet(std::initializer_list<TFonte> fonts) {
  // Each font is one bit at the position of its value, so naming a font twice changes nothing.
  for (TFonte f : fonts) bits |= 1u << f;
}

// The names come out in the order of the enumeration, whatever order the caller used: sublinhado
// with negrito reads "[negrito, sublinhado]". An empty set reads "[]".
QString TFonteSet::Text() const {
  QStringList names;
  for (int f = normal; f <= comp20; ++f)
    if (bits & (1u << f)) names << QString::fromLatin1(kFontNames[f]);
  return '[' + names.join(QLatin1String(", ")) + ']';
}

void TOpcoesPreview::SetPreview(bool value) {
  preview = value;
  owner->Record(QStringLiteral("OpcoesPreview.Preview := %1").arg(value ? "True" : "False"));
}

void TOpcoesPreview::SetBotaoImprimir(TBotaoPreview value) {
  botaoImprimir = value;
  owner->Record(QStringLiteral("OpcoesPreview.BotaoImprimir := %1").arg(value == Ativo ? "Ativo" : "Inativo"));
}

void TOpcoesPreview::SetBotaoSetup(TBotaoPreview value) {
  botaoSetup = value;
  owner->Record(QStringLiteral("OpcoesPreview.BotaoSetup := %1").arg(value == Ativo ? "Ativo" : "Inativo"));
}

// The options report their changes through owner, so it has to be set before any of their setters
// runs.
TRDprint::TRDprint(TComponent *AOwner) : TComponent(AOwner) { opcoesPreview.owner = this; }

TRDprint::~TRDprint() = default;

void TRDprint::SetSetupHook(std::function<bool(TRDprint &)> hook) { SetupHook() = std::move(hook); }

void TRDprint::SetSpoolHook(std::function<void(const TRDprint &, const textprint::Job &)> hook) { SpoolHook() = std::move(hook); }

// Settings changed while a job is open are part of its record; before Abrir
// they show in the settings that Abrir records.
void TRDprint::Record(const QString &call) {
  if (open) RecordAlways(call);
}

// Needed for calls made without an open job, which Record would drop. They are added to whatever
// record the last job left.
void TRDprint::RecordAlways(const QString &call) {
  job.calls += call;
  job.calls += '\n';
}

// The value is stored first because SetUpEmptyPage builds the sheet's set-up from the current
// settings. A sheet that already holds text keeps its old geometry, and the new value applies from
// the next page. The other page settings below follow the same pattern.
void TRDprint::SetTamanhoQteLinhas(int value) {
  geometry.lines = value;
  Record(QStringLiteral("TamanhoQteLinhas := %1").arg(value));
  SetUpEmptyPage();
}

void TRDprint::SetTamanhoQteColunas(int value) {
  geometry.columns = value;
  Record(QStringLiteral("TamanhoQteColunas := %1").arg(value));
  SetUpEmptyPage();
}

void TRDprint::SetTamanhoQteLPP(TTamanhoQteLPP value) {
  lpp = value;
  Record(QStringLiteral("TamanhoQteLPP := %1").arg(kLppNames[value]));
  SetUpEmptyPage();
}

void TRDprint::SetFonteTamanhoPadrao(TFonteTamanhoPadrao value) {
  fontePadrao = value;
  Record(QStringLiteral("FonteTamanhoPadrao := %1").arg(kPitchNames[value]));
  SetUpEmptyPage();
}

// Read when the job is spooled: true sends it to the queue in Impressora, false to whatever
// PortaComunicacao maps to.
void TRDprint::SetUsaGerenciadorImpr(bool value) {
  usaGerenciador = value;
  Record(QStringLiteral("UsaGerenciadorImpr := %1").arg(value ? "True" : "False"));
}

void TRDprint::SetPortaComunicacao(const QString &value) {
  porta = value;
  Record(QStringLiteral("PortaComunicacao := %1").arg(Quote(value)));
}

// Affects text placed from now on, since Place removes the accents as it stores the text.
void TRDprint::SetAcentuacao(TAcentuacao value) {
  acentuacao = value;
  Record(QStringLiteral("Acentuacao := %1").arg(value == Transliterate ? "Transliterate" : "SemAcento"));
}

void TRDprint::SetImpressora(const QString &value) {
  impressora = value;
  Record(QStringLiteral("Impressora := %1").arg(Quote(value)));
}

// Lines per inch and pitch are derived from the two enumerated settings each time: Oito with
// S17cpp gives 8 lines per inch and pitch 17.
Geometry TRDprint::CurrentGeometry() const {
  Geometry g = geometry;
  g.linesPerInch = lpp == Oito ? 8 : 6;
  g.pitch = kPitches[fontePadrao];
  return g;
}

// A layout may set its page up after the host opened the job: on a sheet that holds nothing
// yet the new set-up is that sheet's own, as it is on the paper.
void TRDprint::SetUpEmptyPage() {
  if (open && !job.pages.empty() && job.pages.back().texts.empty()) job.pages.back().geometry = CurrentGeometry();
}

// Each page holds its own copy of the geometry, so pages of one job may differ.
void TRDprint::StartPage() {
  Page page;
  page.geometry = CurrentGeometry();
  job.pages.push_back(std::move(page));
}

bool TRDprint::Abrir() {
  // A job opened again before it was ended is dropped: it never prints. The buffers of the
  // record and the sheets are kept for the new job (a printer prints job after job of about
  // the same size, and letting go of a large buffer makes the allocator sweep its free lists).
  QString calls = std::move(job.calls);
  // resize(0) keeps the buffer, where QString's clear would release it.
  calls.resize(0);
  std::vector<Page> pages = std::move(job.pages);
  pages.clear();
  job = textprint::Job{};
  job.calls = std::move(calls);
  job.pages = std::move(pages);
  job.title = titulo.isEmpty() ? Name() : titulo;
  // Set before the Record call below, which writes nothing while the job is closed.
  open = true;
  printed = false;
  destination.clear();
  Record(QStringLiteral("Abrir [%1 x %2, %3, %4]")
             .arg(geometry.lines)
             .arg(geometry.columns)
             .arg(kLppNames[lpp], kPitchNames[fontePadrao]));
  // Place writes to the last page without checking that there is one, and relies on this first
  // page being there.
  StartPage();
  return true;
}

QString TRDprint::PastaImpressao() { return qEnvironmentVariable("KOVRA_PRINT_TO"); }

bool TRDprint::Setup() {
  const bool headless = !SetupHook() && !PastaImpressao().isEmpty();
  // With the preview off, Fechar goes directly to Spool, so a run without a user does not open a
  // window.
  if (headless) opcoesPreview.preview = false;
  // A hook decides alone if there is one. Otherwise a headless run is confirmed at once, and the
  // dialog opens only when neither applies.
  const bool confirmed = SetupHook() ? SetupHook()(*this) : headless || ShowSetupDialog();
  Record(QStringLiteral("Setup -> %1").arg(confirmed ? "True" : "False"));
  if (!confirmed) {
    // Cancelling closes the job after the answer is recorded. Later placings are then noted as
    // having no open job, and Fechar prints nothing.
    open = false;
    if (OnCancel) OnCancel(this);
  }
  return confirmed;
}

bool TRDprint::ShowSetupDialog() {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Configurar impressão"));
  auto *printer = new QComboBox;
  printer->addItems(printers::Available());
  // The list is not editable, so a name that CUPS does not report leaves the selection as it was
  // after filling.
  printer->setCurrentText(impressora.isEmpty() ? printers::TextDefault() : impressora);
  auto *preview = new QCheckBox;
  preview->setChecked(opcoesPreview.preview);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto *form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("Impressora"), printer);
  form->addRow(QStringLiteral("Visualizar antes de imprimir"), preview);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Reached after an OK only, so cancelling keeps both settings. The members are written directly,
  // and the choices do not enter the call record.
  impressora = printer->currentText();
  opcoesPreview.preview = preview->isChecked();
  return true;
}

void TRDprint::Place(int Linha, int Coluna, const QString &Texto, unsigned attributes, QLatin1String name, const QString &fonts) {
  // Lines run from 1 to 999 and columns start at 1; neither is compared with the page's own size.
  // A bad position in an open job is recorded and reported through OnErro, while a call without an
  // open job is just recorded.
  if (!open || Linha < 1 || Linha > 999 || Coluna < 1) {
    QString call;
    AppendPlacingCall(call, name, Linha, Coluna, Texto, fonts);
    if (!open) {
      RecordAlways(call + QLatin1String(" -> no open job"));
      return;
    }
    Record(call + QLatin1String(" -> outside the page"));
    if (OnErro) OnErro(this, Linha, Coluna, Texto);
    return;
  }
  // The record takes the text as it was passed. The page gets it without control characters and,
  // under SemAcento, after StripAccents, so the two can differ.
  AppendPlacingCall(job.calls, name, Linha, Coluna, Texto, fonts);
  job.calls += '\n';
  QString printable = Texto;
  if (std::any_of(Texto.begin(), Texto.end(), IsControl)) printable.removeIf(IsControl);
  if (acentuacao == SemAcento) printable = StripAccents(printable);
  // Text with nothing left to print adds no entry, so the sheet still counts as empty and can take
  // new page settings.
  if (printable.isEmpty()) return;
  job.pages.back().texts.push_back({Linha, Coluna, std::move(printable), attributes});
}

void TRDprint::Imp(int Linha, int Coluna, const QString &Texto) { Place(Linha, Coluna, Texto, 0, QLatin1String("Imp"), {}); }

void TRDprint::ImpF(int Linha, int Coluna, const QString &Texto, TFonteSet Fonte) {
  Place(Linha, Coluna, Texto, AttributesOf(Fonte), QLatin1String("ImpF"), Fonte.Text());
}

void TRDprint::Novapagina() {
  if (!open) {
    RecordAlways(QStringLiteral("Novapagina -> no open job"));
    return;
  }
  // The sheet being left keeps its geometry; settings changed after this shape the new one.
  Record(QStringLiteral("Novapagina"));
  StartPage();
}

void TRDprint::Fechar() {
  if (!open) {
    RecordAlways(QStringLiteral("Fechar -> no open job"));
    return;
  }
  Record(QStringLiteral("Fechar"));
  // Closed before any output, so a failure in Spool leaves a closed job whose pages are still
  // there, and Imprimir can try again.
  open = false;
  if (opcoesPreview.preview) Preview();
  else Spool();
}

// Ends the job without output. Its pages and record remain until the next Abrir.
void TRDprint::Descartar() {
  if (!open) return;
  Record(QStringLiteral("Descartar"));
  open = false;
  printed = false;
}

QByteArray TRDprint::EscP() const { return EncodeEscP(job, codePage); }

void TRDprint::SalvarPdf(const QString &path) const { WritePdf(job, path); }

void TRDprint::Imprimir() { Spool(); }

void TRDprint::Spool() {
  // Both results are cleared first and printed is set last, so an exception on the way leaves the
  // job marked as not printed.
  printed = false;
  destination.clear();
  if (SpoolHook()) {
    SpoolHook()(*this, job);
    destination = QStringLiteral("spool hook");
  } else if (const QString folder = PastaImpressao(); !folder.isEmpty()) {
    destination = SaveToFolder(folder);
    // destination holds the common base of the four files, while the user is pointed to the PDF:
    // base "003-Nota" is shown as "003-Nota.pdf".
    printers::SetLastDestination(destination + QStringLiteral(".pdf"));
  } else {
    // The queue setting may be empty, and the text default then steps in. A port can also resolve
    // to a path, which Deliver writes as a device or file.
    const QString target = usaGerenciador ? (impressora.isEmpty() ? printers::TextDefault() : impressora) : printers::PortTarget(porta);
    if (target.isEmpty()) throw EPrinterError(printers::NoPrinterMessage());
    printers::Deliver(EscP(), target, job.title);
    destination = target;
  }
  printed = true;
}

// The job's four outputs, numbered after the jobs already in the folder.
QString TRDprint::SaveToFolder(const QString &folder) const {
  const QString base = printers::NextFile(folder, job.title, QString());
  const QStringList files = {base + QStringLiteral(".calls.txt"), base + QStringLiteral(".grid.txt"),
                             base + QStringLiteral(".escp"), base + QStringLiteral(".pdf")};
  // On a failure all four names are removed, including those not yet written, for which remove
  // merely returns false. The number was new to the folder, so no earlier job's files are touched.
  try {
    printers::WriteFile(files[0], job.Record().toUtf8());
    printers::WriteFile(files[1], job.Grid().toUtf8());
    printers::WriteFile(files[2], EscP());
    SalvarPdf(files[3]);
  } catch (const EPrinterError &) {
    // the job is the four files or none of them
    for (const QString &f : files) QFile::remove(f);
    throw;
  }
  return base;
}

void TRDprint::Preview() {
  // A headless run's preview prints from itself when its print button is active, as a clerk
  // would; else the job lands in the folder as a preview, not printed.
  if (!HasPreviewHook() && !PastaImpressao().isEmpty() && qEnvironmentVariable("KOVRA_PREVIEW_PRINTS") == "1") {
    // An inactive print button saves a file such as "004-Nota.previa.pdf" instead, and printed is
    // left as it was.
    if (opcoesPreview.botaoImprimir == Ativo) Spool();
    else SalvarPdf(printers::NextFile(PastaImpressao(), job.title, QStringLiteral("previa.pdf")));
    return;
  }
  // Declared before the dialog so that it is destroyed after it, because the view keeps a pointer
  // to it.
  JobPages pages(job);
  TPrintPreviewDialog dialog(pages, job.title);
  dialog.PrintButton()->setEnabled(opcoesPreview.botaoImprimir == Ativo);
  dialog.SetupButton()->setEnabled(opcoesPreview.botaoSetup == Ativo);
  dialog.OnPrint = [this, &dialog] {
    // If Spool throws, the status line is not reached. The dialog shows the error and stays open,
    // so the user can change the setup and print again.
    Spool();
    dialog.ShowStatus(QStringLiteral("Enviado para %1").arg(printers::LastDestination()));
  };
  // The answer is ignored: cancelling the setup here changes nothing, unlike in Setup, where it
  // ends the job.
  dialog.OnSetup = [this] { SetupHook() ? SetupHook()(*this) : ShowSetupDialog(); };
  ShowPreview(dialog);
}
