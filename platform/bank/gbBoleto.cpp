#include "gbBoleto.h"

#include "BankRules.h"
#include "Febraban.h"
#include "PrintPreview.h"
#include "Printers.h"
#include "SlipPage.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QToolButton>

namespace {

constexpr double kPdfDpi = 600;

QString Data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// "1.234,56" from cents, so that the slip prints the cents it bars and types.
QString Reais(qint64 cents) {
  QString units = QString::number(cents / 100);
  for (qsizetype i = units.size() - 3; i > 0; i -= 3) units.insert(i, u'.');
  return units + u',' + QString::number(cents % 100).rightJustified(2, u'0');
}

QString Juntos(const QStringList &parts, const QString &separator) {
  QStringList kept;
  for (const QString &p : parts)
    if (!p.trimmed().isEmpty()) kept << p.trimmed();
  return kept.join(separator);
}

class SlipPages : public TPageSource {
public:
  explicit SlipPages(const TgbSlip &slip) : slip(slip) {}
  int PageCount() const override { return 1; }
  QSizeF PageSizePoints(int) const override { return slippage::PageSizeMm() / 25.4 * 72; }
  void PaintPage(QPainter &painter, int, double dpi) const override { slippage::PaintSlip(painter, slip, dpi); }

private:
  const TgbSlip &slip;
};

void PrintSlip(const TgbSlip &slip, const QString &printerName) {
  const QString target = printerName.isEmpty() ? printers::Default() : printerName;
  if (target.isEmpty()) throw EPrinterError(QStringLiteral("No printer was chosen and CUPS has no default printer"));
  if (!printers::Available().contains(target)) throw EPrinterError(QStringLiteral("Printer \"%1\" is not available").arg(target));
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(target);
  printer.setDocName(QStringLiteral("Boleto %1").arg(slip.NossoNumero));
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(slippage::PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer))
    throw EPrinterError(QStringLiteral("Printer \"%1\" did not accept the slip").arg(target));
  slippage::PaintSlip(painter, slip, printer.resolution());
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw EPrinterError(QStringLiteral("Printer \"%1\" did not accept the slip").arg(target));
}

}  // namespace

QString gbTexto(const QString &v) { return v; }
QString gbTexto(int v) { return QString::number(v); }
QString gbTexto(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
QString gbTexto(double v) { return QString::number(v, 'f', 4); }
QString gbTexto(const QDate &v) { return Data(v); }
QString gbTexto(const QDateTime &v) { return v.isValid() ? v.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); }
QString gbTexto(TgbTipoOcorrencia v) {
  static const char *names[] = {"toRemessaRegistrar", "toRemessaBaixar", "toRemessaAlterarVencimento"};
  return QLatin1String(names[v]);
}
QString gbTexto(TgbTipoInscricao v) {
  static const char *names[] = {"tiPessoaFisica", "tiPessoaJuridica", "tiOutro"};
  return QLatin1String(names[v]);
}
QString gbTexto(TgbAceiteDocumento v) { return v == adSim ? QStringLiteral("adSim") : QStringLiteral("adNao"); }
QString gbTexto(TgbSimNao v) { return v == aSim ? QStringLiteral("aSim") : QStringLiteral("aNao"); }
QString gbTexto(TgbImprimeFicha v) { return v == tSim ? QStringLiteral("tSim") : QStringLiteral("tNao"); }
QString gbTexto(TgbEmissaoBoleto v) { return v == ebBancoEmite ? QStringLiteral("ebBancoEmite") : QStringLiteral("ebClienteEmite"); }
QString gbTexto(TgbEspecieDocumento v) {
  static const char *names[] = {"edDuplicataMercantil", "edDuplicataMercantialIndicacao", "edRecibo", "edFatura"};
  return QLatin1String(names[v]);
}

void TgbGrupo::Nota(const char *member, const QString &value) const {
  owner->registro << (path.isEmpty() ? QString() : path + u'.') + QLatin1String(member) + u'=' + value;
}

TgbTitulo::TgbTitulo(TComponent *AOwner)
    : TComponent(AOwner), TgbGrupo(this, QString()), Cedente(this), Sacado(this, QStringLiteral("Sacado")),
      SacadoAvalista(this, QStringLiteral("SacadoAvalista")), CodigoBarra(this) {}

TgbTitulo::~TgbTitulo() = default;

QString TgbCodigoBarra::Codigo() const { return owner->Slip().CodigoBarras; }
QString TgbCodigoBarra::LinhaDigitavel() const { return owner->Slip().LinhaDigitavel; }

TgbSlip TgbTitulo::Slip() const {
  const TgbContaBancaria &conta = Cedente.ContaBancaria;
  // The bank code arrives as the number ("1", "33"); the slip writes three digits.
  const QString codigo = conta.Banco.Codigo().trimmed();
  bool numeric = !codigo.isEmpty() && codigo.size() <= 3;
  for (QChar c : codigo) numeric = numeric && c.isDigit() && c.unicode() < 128;
  if (!numeric) throw EBoletoError(codigo, QStringLiteral("Cedente.ContaBancaria.Banco.Codigo"), codigo, QStringLiteral("not a bank code"));
  const QString banco = codigo.rightJustified(3, u'0');

  const QDate processamento = DataProcessamento().isValid() ? DataProcessamento().date() : QDate::currentDate();
  const QDate vencimento = febraban::VencimentoEfetivo(DataVencimento(), processamento);

  TDadosCobranca dados;
  dados.Banco = banco;
  dados.Agencia = conta.CodigoAgencia();
  dados.DigitoAgencia = conta.DigitoAgencia();
  dados.Conta = conta.NumeroConta();
  dados.DigitoConta = conta.DigitoConta();
  dados.Carteira = Carteira();
  dados.CodigoCedente = Cedente.CodigoCedente();
  dados.DigitoCedente = Cedente.DigitoCodigoCedente();
  dados.CodigoConvenio = Cedente.CodigoConvenio();
  dados.NossoNumero = NossoNumero();
  dados.Parcela = Parcela();
  dados.DataJuliana = DataJuliana();
  dados.CobrancaRegistrada = CobrancaRegistrada();
  dados.TipoIdentificadorBoleto = TipoIdentificadorBoleto();
  dados.Cedente7posicoes = Cedente.Cedente7posicoes();
  dados.Vencimento = vencimento;
  const TResultadoBanco regra = bankrules::Calcula(dados);
  const qint64 centavos = febraban::ValorEmCentavos(ValorDocumento(), banco);
  const int fator = febraban::FatorVencimento(DataVencimento(), processamento, banco);

  TgbSlip s;
  s.Layout = banco == u"104" ? banco : banco == u"399" && CobrancaRegistrada() == 0 ? banco : QString();
  s.Banco = banco;
  s.DigitoBanco = regra.DigitoBanco;
  s.NomeBanco = regra.NomeBanco;
  s.CodigoBarras = febraban::CodigoBarras(banco, fator, centavos, regra.CampoLivre);
  s.LinhaDigitavel = febraban::LinhaDigitavelFormatada(febraban::LinhaDigitavel(s.CodigoBarras));
  s.LocalPagamento = LocalPagamento();
  s.Vencimento = Data(vencimento);
  const QString documento = Cedente.NumeroCPFCGC().trimmed();
  s.Beneficiario = Juntos({Cedente.Nome(), documento.isEmpty() ? QString() : QStringLiteral("CPF/CNPJ: ") + documento}, QStringLiteral(" - "));
  s.EnderecoBeneficiario = s.Layout == u"399" ? Juntos({Cedente.Endereco.Rua(), Cedente.Endereco.Complemento()}, QStringLiteral(" - "))
                                              : Cedente.EnderecoCedente();
  s.AgenciaCodigo = regra.AgenciaCodigo;
  s.DataDocumento = Data(DataDocumento());
  s.NumeroDocumento = NumeroDocumento();
  static const char *especies[] = {"DM", "DMI", "RC", "FAT"};
  s.EspecieDocumento = QLatin1String(especies[EspecieDocumento()]);
  s.Aceite = AceiteDocumento() == adSim ? QStringLiteral("S") : QStringLiteral("N");
  s.DataProcessamento = Data(processamento);
  s.NossoNumero = regra.NossoNumero.Exibicao;
  s.UsoBanco = conta.UsoBanco();
  s.Carteira = Carteira();
  s.ValorDocumento = Reais(centavos);
  s.Instrucoes = slippage::QuebraInstrucoes(instrucoes);
  const TgbEndereco &e = Sacado.Endereco;
  s.Pagador = QStringList{
      Juntos({Sacado.Nome(), Sacado.NumeroCPFCGC().trimmed().isEmpty() ? QString() : QStringLiteral("CPF/CNPJ: ") + Sacado.NumeroCPFCGC().trimmed()},
             QStringLiteral(" - ")),
      Juntos({e.Rua(), e.Complemento(), e.Bairro()}, QStringLiteral(" - ")),
      Juntos({e.CEP(), Juntos({e.Cidade(), e.Estado()}, QStringLiteral("/"))}, QStringLiteral(" "))};
  s.Avalista = Juntos({SacadoAvalista.Nome(), SacadoAvalista.NumeroCPFCGC()}, QStringLiteral(" - "));
  s.ComprovanteEntrega = ImprimeComprovanteEntrega() == aSim;
  return s;
}

void TgbTitulo::Imprimir() { PrintSlip(Slip(), impressora); }

void TgbTitulo::Visualizar() {
  const TgbSlip slip = Slip();
  SlipPages pages(slip);
  TPrintPreviewDialog dialog(pages, QStringLiteral("Boleto"));
  dialog.SetupButton()->hide();
  dialog.OnPrint = [this, &slip] { PrintSlip(slip, impressora); };
  ShowPreview(dialog);
}

QStringList TgbTitulo::GerarPDF(const QString &fileName) {
  const TgbSlip slip = Slip();
  try {
    QPdfWriter writer(fileName);
    writer.setResolution(int(kPdfDpi));
    writer.setCreator(QStringLiteral("kovra"));
    writer.setTitle(QStringLiteral("Boleto %1").arg(slip.NossoNumero));
    writer.setPageLayout(QPageLayout(QPageSize(slippage::PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinterError(QStringLiteral("Cannot write the PDF file %1").arg(fileName));
    slippage::PaintSlip(painter, slip, kPdfDpi);
    if (!painter.end()) throw EPrinterError(QStringLiteral("Cannot write the PDF file %1").arg(fileName));
  } catch (...) {
    QFile::remove(fileName);
    throw;
  }
  return slip.Instrucoes;
}
