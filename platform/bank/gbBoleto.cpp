#include "gbBoleto.h"

#include "BankRules.h"
#include "Febraban.h"
#include "SlipPage.h"
#include "SysUtils.h"

namespace {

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

QStringList Linhas(const QStringList &lines) {
  QStringList kept;
  for (const QString &l : lines)
    if (!l.trimmed().isEmpty()) kept << l.trimmed();
  return kept;
}

// The tax number as the slip prints it: a person's CPF as 000.000.000-00, a
// company's CNPJ as 00.000.000/0000-00 (the component keeps it zero-padded to
// 15 digits). A number of zeros or with more digits than a CNPJ stays as given.
QString Inscricao(const QString &numero, bool fisica) {
  QString digitos;
  for (const QChar c : numero)
    if (c.isDigit()) digitos += c;
  while (digitos.startsWith(u'0')) digitos.remove(0, 1);
  if (digitos.isEmpty() || digitos.size() > 14) return numero.trimmed();
  if (fisica && digitos.size() <= 11) {
    const QString d = digitos.rightJustified(11, u'0');
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
  }
  const QString d = digitos.rightJustified(14, u'0');
  return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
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

TgbSlip TgbTitulo::Slip() const { return Monta(NossoNumero()); }

// The smallest slip number, which every bank's rules take.
void TgbTitulo::ValidaCampos() const { Monta(QStringLiteral("1")); }

TgbSlip TgbTitulo::Monta(const QString &nossoNumero) const {
  const TgbContaBancaria &conta = Cedente.ContaBancaria;
  // The bank code arrives as the number ("1", "33"); the slip writes three digits.
  const QString codigo = conta.Banco.Codigo().trimmed();
  bool numeric = !codigo.isEmpty() && codigo.size() <= 3;
  for (QChar c : codigo) numeric = numeric && c.isDigit() && c.unicode() < 128;
  if (!numeric) throw EBoletoError(codigo, QStringLiteral("Cedente.ContaBancaria.Banco.Codigo"), codigo, TRecusaBoleto::NaoEBanco);
  const QString banco = codigo.rightJustified(3, u'0');

  const QDate processamento = DataProcessamento().isValid() ? DataProcessamento().date() : CurrentDate();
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
  dados.NossoNumero = nossoNumero;
  dados.Parcela = Parcela();
  dados.CobrancaRegistrada = CobrancaRegistrada();
  dados.TipoIdentificadorBoleto = TipoIdentificadorBoleto();
  dados.Cedente7posicoes = Cedente.Cedente7posicoes();
  dados.Vencimento = vencimento;
  const TResultadoBanco regra = bankrules::Calcula(dados);
  const qint64 centavos = febraban::ValorEmCentavos(ValorDocumento(), banco);
  const int fator = febraban::FatorVencimento(DataVencimento(), processamento, banco);

  TgbSlip s;
  s.Layout = banco == u"104" ? banco : banco == u"399" && CobrancaRegistrada() == 0 ? banco : QString();
  // Whoever is paid and whoever pays are named on every slip, with their tax numbers.
  const auto exige = [&banco](const QString &field, const QString &value) {
    if (value.trimmed().isEmpty()) throw EBoletoError(banco, field, value, TRecusaBoleto::Vazio);
  };
  // A tax number of zeros names nobody.
  const auto exigeDocumento = [&banco](const QString &field, const QString &value) {
    if (QString(value).remove(u'0').trimmed().isEmpty()) throw EBoletoError(banco, field, value, TRecusaBoleto::Vazio);
  };
  const bool cnr = s.Layout == u"399";
  const QString endereco = cnr ? Juntos({Cedente.Endereco.Rua(), Cedente.Endereco.Complemento()}, QStringLiteral(" - "))
                               : Cedente.EnderecoCedente();
  exige(QStringLiteral("Cedente.Nome"), Cedente.Nome());
  exigeDocumento(QStringLiteral("Cedente.NumeroCPFCGC"), Cedente.NumeroCPFCGC());
  exige(cnr ? QStringLiteral("Cedente.Endereco.Rua") : QStringLiteral("Cedente.EnderecoCedente"), endereco);
  exige(QStringLiteral("Sacado.Nome"), Sacado.Nome());
  exigeDocumento(QStringLiteral("Sacado.NumeroCPFCGC"), Sacado.NumeroCPFCGC());

  s.Banco = banco;
  s.DigitoBanco = regra.DigitoBanco;
  s.NomeBanco = regra.NomeBanco;
  s.CodigoBarras = febraban::CodigoBarras(banco, fator, centavos, regra.CampoLivre);
  s.LinhaDigitavel = febraban::LinhaDigitavelFormatada(febraban::LinhaDigitavel(s.CodigoBarras));
  s.LocalPagamento = LocalPagamento();
  s.Vencimento = Data(vencimento);
  s.Beneficiario = {Cedente.Nome().trimmed(), Inscricao(Cedente.NumeroCPFCGC(), false), Linhas({endereco})};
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
  s.Moeda = QStringLiteral("R$");
  s.ValorDocumento = Reais(centavos);
  s.Instrucoes = slippage::QuebraInstrucoes(instrucoes);
  const TgbEndereco &e = Sacado.Endereco;
  s.Pagador = {Sacado.Nome().trimmed(), Inscricao(Sacado.NumeroCPFCGC(), Sacado.TipoInscricao() == tiPessoaFisica),
               Linhas({Juntos({e.Rua(), e.Complemento(), e.Bairro()}, QStringLiteral(" - ")),
                       Juntos({e.CEP(), Juntos({e.Cidade(), e.Estado()}, QStringLiteral("/"))}, QStringLiteral(" "))})};
  s.Avalista = {SacadoAvalista.Nome().trimmed(), Inscricao(SacadoAvalista.NumeroCPFCGC(), false), {}};
  s.ComprovanteEntrega = ImprimeComprovanteEntrega() == aSim;
  return s;
}

void TgbTitulo::Imprimir() { slippage::Imprime({Slip()}, impressora, QStringLiteral("Boleto")); }

void TgbTitulo::Visualizar() { slippage::Visualiza({Slip()}, impressora, QStringLiteral("Boleto")); }

QStringList TgbTitulo::GerarPDF(const QString &fileName) {
  const TgbSlip slip = Slip();
  slippage::GravaPDF({slip}, fileName, QStringLiteral("Boleto %1").arg(slip.NossoNumero));
  return slip.Instrucoes;
}
