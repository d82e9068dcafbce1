#include "gbBoleto.h"

#include "BankRules.h"
#include "Febraban.h"
#include "SlipPage.h"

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

// "NAME - CPF/CNPJ: 00000000000000", or the name alone.
QString NomeEDocumento(const QString &nome, const QString &documento) {
  return Juntos({nome, documento.trimmed().isEmpty() ? QString() : QStringLiteral("CPF/CNPJ: ") + documento.trimmed()}, QStringLiteral(" - "));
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
  s.Beneficiario = NomeEDocumento(Cedente.Nome(), Cedente.NumeroCPFCGC());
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
      NomeEDocumento(Sacado.Nome(), Sacado.NumeroCPFCGC()),
      Juntos({e.Rua(), e.Complemento(), e.Bairro()}, QStringLiteral(" - ")),
      Juntos({e.CEP(), Juntos({e.Cidade(), e.Estado()}, QStringLiteral("/"))}, QStringLiteral(" "))};
  s.Avalista = NomeEDocumento(SacadoAvalista.Nome(), SacadoAvalista.NumeroCPFCGC());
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
